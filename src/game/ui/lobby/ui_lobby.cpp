/*
 * Runs the main menu and its miner button. Init wires the buttons to the screens they open and
 * sets up the child widgets, OnStart ties the attention marks to changes in the player's data, and
 * Show recomputes the marks, picks at most one hint and lets either an offer popup or the daily
 * bonus follow. The hints and the tutorial overlays share the same hands, so Show and both overlay
 * methods call HideTutorial first. StartTheGame uses the Play button's interactable state as its
 * lock.
 */
#include "game/ui/lobby/ui_lobby.h"

#include "engine/os/prefs_store.h"
#include "game/progression/miner_manager.h"
#include "game/progression/quests_manager.h"
#include "game/ui/equipment/equip_tutorial.h"
#include "game/ui/equipment/inventory.h"
#include "game/ui/rewards/miner_and_vip.h"
#include "game/ui/rewards/spell_book.h"
#include "game/ui/rewards/trophy_road.h"
#include "game/ui/screen_tools.h"
#include "game/ui/offers/offer_widgets.h"
#include "game/ui/rewards/daily_bonus.h"
#include "game/ui/social/share_buttons.h"

namespace ferro {

FERRO_COMPONENT(ButtonMiner);
FERRO_COMPONENT(UILobby);

namespace {

bool HoldsAnyKey() {
    return Core::Player->Balance().Key1 > 0 || Core::Player->Balance().Key2 > 0;
}

}  // namespace

void ButtonMiner::Load(ComponentFields& f) {
    f.BindOwn(btn);
    f.Bind("full", full);
    f.Bind("counter", counter);
}

void ButtonMiner::Init() {
    SetShown(false, full, counter);
    btn->onClick.Subscribe(this, [] { Core::UI->miner->Show(); });
}

// Polls once a second, not on each frame. OnEnable zeroes the timer, so the first frame after the
// button appears refreshes at once. With a capacity of 30, 12 crystals read "12/30", while 30 hide
// the counter and show the full mark. When the miner is not running, both are hidden.
void ButtonMiner::OnFrame(float deltaTime) {
    updateTimer -= deltaTime;
    if (updateTimer > 0) return;
    updateTimer = 1;
    const int inside = Core::MinerManager->CrystalsInside();
    const int capacity = Core::GameSettings->Miner.maxMinerChest;
    const bool running = Core::MinerManager->IsActive();
    counter->SetText(fmt::format("{}/{}", inside, capacity));
    SetShown(running && inside == capacity, full);
    SetShown(running && inside < capacity, counter);
}

void UILobby::Load(ComponentFields& f) {
    UIBase::Load(f);
    f.Bind("btnPlay", btnPlay);
    f.Bind("btnLeaderboards", btnLeaderboards);
    f.Bind("btnQuests", btnQuests);
    f.Bind("btnShop", btnShop);
    // The same name is bound twice: as a button to press, and as a canvas whose order the shop
    // tutorial raises.
    f.Bind("btnShop", shopCanvas);
    f.Bind("btnChangeHero", btnChangeHero);
    f.Bind("btnTrophy", btnTrophy);
    f.Bind("btnSpellbook", btnSpellbook);
    f.Bind("btnPortal", btnPortal);
    f.Bind("attentionQuests", attentionQuests);
    f.Bind("trophyAttention", trophyAttention);
    f.Bind("spellbookAttention", spellbookAttention);
    f.Bind("shopAlert", shopAlert);
    f.Bind("freeMoneyAds", freeMoneyAds);
    f.Bind("tutorialOverlay", tutorialOverlay);
    f.Bind("tutorialText", tutorialText);
    f.Bind("shopTutorialHand", shopTutorialHand);
    f.Bind("equipTutorialHand", equipTutorialHand);
    f.Bind("missionsTutorialHand", missionsTutorialHand);
    f.Bind("equipSlots", equipSlots);
    f.Bind("minerBtn", minerBtn);
    f.Bind("vipBtn", vipBtn);
    f.Bind("instagramBtn", instagramBtn);
    f.Bind("offersContainer", offersContainer);
}

void UILobby::Init() {
    LeadTo(*btnPlay, UIState::GameWorlds);
    LeadTo(*btnLeaderboards, UIState::Leaderboards);
    LeadTo(*btnQuests, UIState::Quests);
    LeadTo(*btnShop, UIState::Bank);
    LeadTo(*btnChangeHero, UIState::Skins);
    LeadTo(*btnTrophy, UIState::TrophyRoad);
    LeadTo(*btnSpellbook, UIState::Spellbook);
    LeadTo(*btnPortal, UIState::Portal);
    SetShown(false, trophyAttention, spellbookAttention);
    vipBtn->onClick.Subscribe(this, [] { Core::UI->vip->Show(); });
    offersContainer->Init();
    minerBtn->Init();
    equipSlots->Init();
}

void UILobby::OnStart() {
    Core::Player->OnChanged.Subscribe(this, &UILobby::onPlayerChanged);
    onPlayerChanged();
}

void UILobby::onPlayerChanged() {
    SetShown(HoldsAnyKey(), shopAlert);
    SetShown(UITrophyRoad::HasNotTakenRewards(), trophyAttention);
    equipSlots->UpdateSlots();
    equipSlots->UpdateAttentions();
}

void UILobby::Show() {
    UIBase::Show();
    // Has to come before ShowHint, which reads this mark's active state to decide on the missions
    // hand.
    SetShown(Core::Quests->HasActions(), attentionQuests);
    SetShown(UISpellBook::HasNotTakenRewards(), spellbookAttention);
    SetShown(!Core::FirstLaunch, freeMoneyAds);
    Core::FirstLaunch ? SetShown(false, instagramBtn) : instagramBtn->Show();
    // Cleared only after the lines above have read it, so the first visit hides these extras and
    // later visits show them.
    Core::FirstLaunch = false;
    // The daily bonus is triggered only when no offer popup is on its way, so the two do not
    // compete.
    Core::WaitFrameBefore(1, [offers = offersContainer] {
        if (!offers->TriggerFirstShow()) Core::UI->dailyBonus->Trigger();
    });
    HideTutorial();
    if (!Core::UI->EquipTutorial->IsActive) ShowHint();
    onPlayerChanged();
}

// One hand at most: at a chest that a new player can open, or else at a finished quest.
void UILobby::ShowHint() {
    constexpr const char* kShownKey = "MissionHandShowTimes";
    constexpr int kMissionHints = 5;
    if (EquipTutorial::WantsChestHint()) return SetShown(true, shopTutorialHand);
    // Stored counts 0 to 4 still show the missions hand. The fifth showing stores 5, and after
    // that the check below returns early.
    const int shown = PrefsStore::GetInt(kShownKey, 0);
    if (!attentionQuests->ActiveSelf() || shown >= kMissionHints) return;
    SetShown(true, missionsTutorialHand);
    PrefsStore::SetInt(kShownKey, shown + 1);
}

// Undoes what ShowHint and both overlays may have switched on, the raised shop order and the
// lifted weapon slot included, so each caller starts from a plain lobby.
void UILobby::HideTutorial() {
    SetShown(false, tutorialOverlay, shopTutorialHand, equipTutorialHand, missionsTutorialHand);
    shopCanvas->order.reset();
    equipSlots->weaponItem->SetLifted(false);
}

void UILobby::SetTutorialOverlayShop() {
    HideTutorial();
    shopCanvas->order = EquipTutorial::kLiftedOrder;
    tutorialText->SetText(Localization::Get("tutorial_go_shop"));
    SetShown(true, tutorialOverlay, shopTutorialHand);
}

void UILobby::SetTutorialOverlayEquip() {
    HideTutorial();
    equipSlots->weaponItem->SetLifted(true);
    tutorialText->SetText(Localization::Get("tutorial_go_equip"));
    SetShown(true, tutorialOverlay, equipTutorialHand);
}

void UILobby::StartTheGame(bool isOnline, bool silent) {
    constexpr float kStartDelay = 0.2f;
    if (!btnPlay->Interactable()) return;  // a start is under way
    lastIsOnline = isOnline;
    // Together with the check above, this keeps a second tap during the delay from starting the
    // match twice.
    btnPlay->SetInteractable(false);
    if (!silent) PlaySound(UISound::ClickPlay);
    // The callback holds the button, not the lobby, and tests it after StartGame in case it is
    // gone by then.
    Core::WaitBefore(kStartDelay, [button = btnPlay, isOnline] {
        Core::StartGame(isOnline);
        if (button) button->SetInteractable(true);
    });
}

}  // namespace ferro
