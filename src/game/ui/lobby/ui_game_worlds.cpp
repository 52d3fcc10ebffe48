/*
 * Shows the worlds as cards to choose from, together with the player's league and a way to the
 * trophy road. Show refreshes the cards and scrolls to the latest open one; while the screen is
 * active, player changes update the energy colours and the trophy mark. A tap pays energy if that
 * is enabled and then calls StartWorld, which sets the arena and mode in GameCore before the lobby
 * starts the match.
 */
#include "game/ui/lobby/ui_game_worlds.h"

#include "game/match/game_core.h"
#include "game/progression/miner_manager.h"
#include "game/ui/lobby/ui_lobby.h"
#include "game/ui/rewards/trophy_road.h"
#include "game/ui/screen_tools.h"

namespace ferro {

FERRO_COMPONENT(WorldListItemUI);
FERRO_COMPONENT(LeaguePoint);
FERRO_COMPONENT(UIGameWorlds);

namespace {

int League() {
    return Core::Player->Balance().currentLeague;
}

}  // namespace

void WorldListItemUI::Load(ComponentFields& f) {
    f.Require("worldId", worldId);
    f.Bind("btn", btn);
    f.Bind("icon", icon);
    f.Bind("leagueImage", leagueImage);
    f.Bind("arenasNumberField", arenasNumberField);
    f.Bind("lockText", lockText);
    f.Bind("energyPriceNumberField", energyPriceNumberField);
    f.Bind("lockedObject", lockedObject);
    f.Bind("arenasNumber", arenasNumber);
    f.Bind("complete", complete);
    f.Bind("energyPriceContainer", energyPriceContainer);
    f.Bind("worldName", worldName);
}

void WorldListItemUI::OnCreate() {
    btn->onClick.Subscribe(this, &WorldListItemUI::onClick);
}

// The methods here treat null as a world that does not exist: it counts as locked and not
// complete.
const WorldData* WorldListItemUI::World() const {
    return Core::GameData->Worlds.GetWorld(worldId);
}

// A world is as open as its first arena.
bool WorldListItemUI::IsLocked() const {
    return !World() || !Core::Player->IsArenaUnlocked(World()->arenas.front().id);
}

// The last league has no end: its worlds stay open.
bool WorldListItemUI::IsComplete() const {
    constexpr int kLastLeague = 2;
    return League() != kLastLeague && World() &&
           Core::Player->CompleteArenasNumber(worldId) == std::ssize(World()->arenas);
}

void WorldListItemUI::Refresh() {
    constexpr Color kLockedTint{0.4f, 0.4f, 0.4f, 1};
    constexpr float kNameHeight = 27, kNameHeightOverPrice = 194;
    // Lets a card that has started a match be tapped again the next time the screen is shown.
    started = false;
    const bool locked = IsLocked(), done = IsComplete();
    leagueImage->SetSprite(LeagueIcon(League()));
    if (World()) {
        arenasNumberField->SetText(
            fmt::format("{} / {}", Core::Player->CompleteArenasNumber(worldId), World()->arenas.size()));
    }
    SetShown(locked, lockedObject, lockText);
    SetShown(!locked && !done, arenasNumber);
    SetShown(done, complete);
    icon->color = locked ? kLockedTint : kWhite;

    const EnergyData& energy = Core::GameSettings->Energy;
    const bool priced = energy.EnableEnergy && !locked && !done;
    energyPriceNumberField->SetText(std::to_string(energy.energyPerGame));
    SetShown(priced, energyPriceContainer);
    // The name moves up to make room for the price below it.
    worldName->position = {0, priced ? kNameHeightOverPrice : kNameHeight};
    // The text names the world before this one, so world 3 names world 2, and world 1 has none to
    // name.
    if (worldId > 1) {
        lockText->SetText(
            Localization::Format("unlock_world_text", Localization::Get(WorldsData::GetWorlNameKey(worldId - 1))));
    }
    UpdateEnergyColor();
}

void WorldListItemUI::UpdateEnergyColor() {
    energyPriceNumberField->color =
        PriceColor(Core::Player->Balance().Energy() >= Core::GameSettings->Energy.energyPerGame);
}

// Cards shrink as they leave the middle of the screen.
void WorldListItemUI::OnLateFrame(float) {
    constexpr float kShrinkDistance = 3000;
    const Box& screen = Box::Of(Core::UI->Obj());
    const float offCenter = screen.ScreenToLocal(Box::Of(Obj()).ScreenRect().Center()).x;
    // The distance counts the same to both sides: 600 units off centre gives 0.8, and from 1500 on
    // a card stays at half size.
    Obj().SetLocalScale(Vec3(std::clamp(1 - std::abs(offCenter / kShrinkDistance), 0.5f, 1.f)));
}

void WorldListItemUI::onClick() {
    // The started flag keeps a second tap from paying energy again while the match is being
    // started.
    if (IsLocked() || IsComplete() || started) return;
    // With energy switched off nothing is spent. Otherwise the world starts only if SpendEnergy
    // succeeds.
    if (!Core::GameSettings->Energy.EnableEnergy || Core::EnergyManager->SpendEnergy()) StartWorld();
}

void WorldListItemUI::StartWorld() {
    started = true;
    GameCore::CurrentArenaData = &World()->arenas.front();
    GameCore::TargetGameMode = GameMode::Arena;
    Core::UI->lobby->StartTheGame(false, false);
}

void LeaguePoint::Load(ComponentFields& f) {
    f.Bind("completeObject", completeObject);
    f.Bind("lockObject", lockObject);
    f.Bind("current", current);
}

// Leagues below the current one show as complete and those above as locked. With current league 1,
// point 0 is complete, 1 is enlarged and 2 is locked.
void LeaguePoint::Show(int league, int currentLeague) {
    constexpr float kCurrentScale = 1.2f;
    SetShown(league < currentLeague, completeObject);
    SetShown(league > currentLeague, lockObject);
    SetShown(league == currentLeague, current);
    Obj().SetLocalScale(Vec3(league == currentLeague ? kCurrentScale : 1));
}

void UIGameWorlds::Load(ComponentFields& f) {
    UIBase::Load(f);
    f.Bind("items", items);
    f.Bind("leagues", leagues);
    f.Bind("scroll", scroll);
    f.Bind("leagueField", leagueField);
    f.Bind("btnTrophy", btnTrophy);
    f.Bind("trophyAttention", trophyAttention);
    // Show divides by the number of cards less one, which must not be zero.
    if (items.size() < 2) f.Fail("the list needs at least two worlds");
}

void UIGameWorlds::Init() {
    Core::Player->OnChanged.Subscribe(this, &UIGameWorlds::onPlayerChanged);
    LeadTo(*btnTrophy, UIState::TrophyRoad);
    SetShown(false, trophyAttention);
}

void UIGameWorlds::onPlayerChanged() {
    // Changes are skipped while the screen is closed; Show catches up on them.
    if (!Active) return;
    SetShown(UITrophyRoad::HasNotTakenRewards(), trophyAttention);
    for (const auto& item : items) item->UpdateEnergyColor();
}

size_t UIGameWorlds::LatestAvailable() const {
    // Searches from the last card backwards and stops at card 0 without testing it, so the result
    // can still be locked.
    size_t index = items.size() - 1;
    while (index > 0 && items[index]->IsLocked()) --index;
    return index;
}

void UIGameWorlds::Show() {
    UIBase::Show();
    for (const auto& item : items) item->Refresh();
    // Turns the index into a fraction of the scroll range: card 1 of four gives 1/3.
    scroll->SetPosition(float(LatestAvailable()) / float(items.size() - 1));
    for (size_t i = 0; i < leagues.size(); ++i) leagues[i]->Show(int(i), League());
    leagueField->SetText(GameSettings::GetLeagueLocalization(League()));
    // Comes after UIBase::Show, because it does nothing on an inactive screen.
    onPlayerChanged();
}

void UIGameWorlds::StartTheLatestAvailableWorld() {
    // The lock is tested again for the case that not even the first card is open. This path calls
    // StartWorld directly, so onClick's payment does not run.
    if (WorldListItemUI& item = *items[LatestAvailable()]; !item.IsLocked()) item.StartWorld();
}

}  // namespace ferro
