/*
 * Runs the bar over the lobby: one class shows the currencies with their bank buttons, the other
 * the player's level and name. Both draw their values in OnStart and again when the player data
 * changes, and both fit their container to the screen width in Show. The UI state decides which
 * buttons are visible. While energy is enabled, the time to the next refill is redrawn about once
 * a second.
 */
#include "game/ui/lobby/top_bar.h"

#include "engine/anim/animation.h"
#include "engine/os/app.h"
#include "game/progression/miner_manager.h"
#include "game/services/auth_manager.h"
#include "game/ui/equipment/equip_tutorial.h"
#include "game/ui/lobby/ui_settings.h"
#include "game/ui/screen_tools.h"

namespace ferro {

FERRO_COMPONENT(UIMoneyButtons);
FERRO_COMPONENT(UIPlayerLevel);

namespace {

void ShrinkOnNarrowScreens(Object& container) {
    constexpr float kFullWidth = 1050;
    // The parent's width sets the scale: 840 gives 0.8, anything from 1050 up gives 1, and the
    // scale stops at 0.5 below 525.
    container.SetLocalScale(Vec3(std::clamp(Box::Of(*container.Parent()).Size().x / kFullWidth, 0.5f, 1.f)));
}

const EnergyData& Energy() {
    return Core::GameSettings->Energy;
}

}  // namespace

void UIMoneyButtons::Load(ComponentFields& f) {
    UIBase::Load(f);
    f.Bind("btnBankSoft", btnBankSoft);
    f.Bind("btnBankHard", btnBankHard);
    f.Bind("btnSettings", btnSettings);
    f.Bind("btnEnergy", btnEnergy);
    f.Bind("portalCrystalsContainer", portalCrystalsContainer);
    f.Bind("softField", soft.field);
    f.Bind("softMoneyParticles", soft.particles);
    f.Bind("softMoneyAnimation", soft.animation);
    f.Bind("portalCrystalsField", portal.field);
    f.Bind("portalCrystalsParticles", portal.particles);
    f.Bind("portalAnimation", portal.animation);
    f.Bind("hardField", hard.field);
    f.Bind("energyField", energy.field);
    f.Bind("container", container);
    f.Bind("timerContainer", timerContainer);
    f.Bind("timerField", timerField);
}

void UIMoneyButtons::Init() {
    LeadToBank(*btnBankSoft, UIState::BankSoft);
    LeadToBank(*btnBankHard, UIState::BankHard);
    LeadToBank(*btnEnergy, UIState::BankEnergy);
    btnSettings->onClick.Subscribe(this, [] {
        if (!Core::UI->EquipTutorial->IsActive) Core::UI->settings->Show();
    });
}

void UIMoneyButtons::LeadToBank(Button& button, UIState state) {
    button.onClick.Subscribe(this, [state] {
        // Tested at the tap, not at the subscription, so the buttons go quiet during the rewards
        // screen and the equipment tutorial and work again afterwards.
        if (Core::UI->State() != UIState::GameRewards && !Core::UI->EquipTutorial->IsActive) Core::UI->SetState(state);
    });
}

void UIMoneyButtons::OnStart() {
    Core::UI->onStateChanged.Subscribe(this, &UIMoneyButtons::updateButtons);
    Core::Player->OnChanged.Subscribe(this, &UIMoneyButtons::updateValues);
    // Draws the starting balances, since the event only comes with a change.
    updateValues();
}

void UIMoneyButtons::Show() {
    UIBase::Show();
    ShrinkOnNarrowScreens(*container);
    // Drawn at once, or an old time could stand for up to a second until OnFrame's next update.
    if (Energy().EnableEnergy) updateEnergyTimer();
    updateButtons(Core::UI->State());
}

void UIMoneyButtons::updateButtons(UIState state) {
    using enum UIState;
    SetShown(state != GameWorlds, btnSettings, btnBankSoft);
    SetShown(Energy().EnableEnergy && IsAnyOf(state, Lobby, BankSoft, BankHard, GameRewards, GameWorlds, BankEnergy),
             btnEnergy);
    SetShown(!IsAnyOf(state, GameRewards, GameWorlds), btnBankHard);
    SetShown(state == Portal, portalCrystalsContainer);
}

void UIMoneyButtons::Counter::Show(int64_t value, bool celebrate) {
    constexpr int kParticles = 20;
    // Stores the new value and compares the old one in a single step. The initial -1 lets a
    // balance of 0 be drawn too. A change from 150 to 100 counts like one from 100 to 150.
    if (std::exchange(shown, value) == value) return;
    field->SetText(Utils::NumberWithSpacec(value));
    if (!celebrate) return;
    particles->Emit(kParticles);
    animation->Play("OnMoneyChanged");
    PlaySound(UISound::Reward);
}

void UIMoneyButtons::updateValues() {
    const PlayerBalance& balance = Core::Player->Balance();
    // On the first pass initialized is still false, so the starting balance appears without
    // sparkles or sound.
    soft.Show(balance.SoftMoney, initialized);
    portal.Show(balance.PortalCrystals, initialized);
    // These two counters have no particles or animation bound in Load, so they must not celebrate.
    hard.Show(balance.HardMoney, false);
    energy.Show(balance.Energy(), false);
    initialized = true;
}

void UIMoneyButtons::OnFrame(float deltaTime) {
    if (!Energy().EnableEnergy) return;
    energyTimerUpdate += deltaTime;
    if (energyTimerUpdate <= 1) return;
    energyTimerUpdate = 0;
    updateEnergyTimer();
}

void UIMoneyButtons::updateEnergyTimer() {
    // Runs before the balance is read, so the lines below show what it may have changed.
    Core::EnergyManager->UpdateRestoreByType();
    const PlayerBalance& balance = Core::Player->Balance();
    // Ticks become whole seconds. With a period of 600 and 130 seconds waited, 470 are left; an
    // overdue refill shows 0 rather than a negative time.
    const int64_t waited = (WallClock::UtcNow().ticks - balance.LastEnergyRestoreTime()) / DateTime::kTicksPerSecond;
    // Full energy has nothing to wait for, so the timer is hidden.
    SetShown(balance.Energy() < Energy().maxEnergy, timerContainer);
    timerField->SetText(MinutesAndSeconds(std::max<int64_t>(Energy().restorePeriodSec - waited, 0)));
}

void UIPlayerLevel::Load(ComponentFields& f) {
    UIBase::Load(f);
    f.Bind("levelImage", levelImage);
    f.Bind("levelField", levelField);
    f.Bind("nickNameField", nickNameField);
    f.Bind("container", container);
}

void UIPlayerLevel::Show() {
    UIBase::Show();
    ShrinkOnNarrowScreens(*container);
}

void UIPlayerLevel::OnStart() {
    Core::Player->OnChanged.Subscribe(this, &UIPlayerLevel::refresh);
    Core::Localization->OnLanguageChanged.Subscribe(this, &UIPlayerLevel::refresh);
    nickNameField->onEndEdit.Subscribe(this, &UIPlayerLevel::onNameEdited);
    refresh();
}

void UIPlayerLevel::refresh() {
    const PlayerBalance& balance = Core::Player->Balance();
    // A refresh while the player types must not overwrite the unfinished name.
    if (TextField::Focused() != nickNameField) nickNameField->SetText(Core::Player->PlayerName);
    // Levels are stored from 0 and shown from 1.
    levelField->SetText(Localization::Format("level_short", balance.Level + 1));
    // The bar is the share of the next level's experience: 30 of 120 fills a quarter.
    levelImage->SetFill(float(balance.Exp) / float(Core::GameData->Levels.GetExpForLevel(balance.Level + 1)));
}

void UIPlayerLevel::onNameEdited(const std::string& name) {
    constexpr size_t kShortestName = 3;
    // A name of fewer than three characters is refused, and an unchanged one is not sent on.
    if (CountCharacters(name) >= kShortestName && name != Core::Player->PlayerName) {
        Core::Player->PlayerName = name;
        Core::Auth->UpdatePlayerName();
    }
    // Puts the stored name back in the field, which also removes a refused entry.
    nickNameField->SetText(Core::Player->PlayerName);
}

}  // namespace ferro
