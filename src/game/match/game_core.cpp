/*
 * Sets up a match, keeps its records and ends it. When a battle scene creates the hub, OnCreate
 * clears what the last match left in the static lists, finds the scene's managers and adds the
 * rules for TargetGameMode. Characters enter through AddPlayer, which opens their statistics and
 * subscribes to their kills; later updates find those statistics by viewID. EndRun leaves for the
 * lobby after a delay, and CleanBeforeExit hands pooled objects back while the scene still stands.
 */
#include "game/match/game_core.h"

#include "engine/base/log.h"
#include "engine/os/app.h"
#include "engine/scene/clock.h"
#include "engine/scene/scenes.h"
#include "game/bots/bots_manager.h"
#include "game/combat/character/character.h"
#include "game/combat/pickups/bonuses_spawner.h"
#include "game/combat/pickups/dropped_items.h"
#include "game/combat/view/char_skin.h"
#include "game/combat/view/view_effects.h"
#include "game/combat/weapon/char_weapon.h"
#include "game/core/core.h"
#include "game/data/game_data.h"
#include "game/data/game_settings.h"
#include "game/data/weapons_data.h"
#include "game/match/game_modes.h"
#include "game/match/game_states.h"
#include "game/match/room_connection.h"
#include "game/match/spawn_points.h"
#include "game/profile/player_data.h"
#include "game/progression/quests_manager.h"
#include "game/services/analytics.h"
#include "game/ui/hud/kills_actions_ui.h"
#include "game/ui/hud/ui_game.h"
#include "game/ui/hud/ui_life_for_ads.h"
#include "game/ui/popups/simple_popups.h"
#include "game/ui/ui_core.h"

namespace ferro {
namespace {

constexpr float kCrystalChance = 0.5f;
constexpr float kCrystalChanceDecay = 0.95f;
constexpr double kAbandonAfterSeconds = 300;
constexpr float kAbandonDelay = 1;

// Finds a component that a battle scene can't do without. A missing one stops the loading with an
// error naming the scene and the type, so code that runs during a match can use these fields
// without a null check.
template <class T>
T* Required() {
    T* component = Scenes::Find<T>();
    if (!component)
        throw AssetError(fmt::format("Scenes/{}.json: a battle scene needs a {}", Scenes::Current(), TypeName<T>()));
    return component;
}

}  // namespace

FERRO_COMPONENT(GameCore);

void GameCore::OnCreate() {
    instance = this;
    playAdsBetweenArenas = false;
    Character::meWaitingForAdsLife = false;
    // These lists are static and outlive the scene, so without clearing them the new match would
    // begin with the last one's characters and statistics.
    PlayersInRoom.clear();
    PlayersStats.clear();
    Bonuses = Required<BonusesSpawner>();
    Spawns = Required<SpawnPoints>();
    Waypoints = Required<WayPoints>();
    States = Required<GameStates>();
    Bots = Required<BotsManager>();
    Blood = Required<BloodEffect>();
    Healths = &Obj().Add<HealthsItemsManager>();
    ArenaManager = &Obj().Add<ferro::ArenaManager>();
    ArenaManager->Init();
    addRules();
    CurrentLeagueId = Core::Player->Balance().currentLeague;
    // The count grows over a whole world run, so it restarts at the first arena alone. Without a
    // current arena the index is -1 and the count stays.
    if (ArenaIndex() == 0) ResetEarnedPortalCrystals();
}

void GameCore::addRules() {
    LastGameMode = TargetGameMode;
    const auto use = [](GameModeBase& rules, std::string_view name) {
        GameMode = &rules;
        Analytics::GameLoaded(name);
    };
    switch (TargetGameMode) {
        case ferro::GameMode::IO: return use(Obj().Add<GameModeIO>(), "io");
        case ferro::GameMode::BattleRoyale: return use(Obj().Add<GameModeBattleRoyale>(), "battleroyale");
        case ferro::GameMode::BossFight: return use(Obj().Add<GameModeBossFight>(), "bossfight");
        case ferro::GameMode::Arena: return use(Obj().Add<GameModeArena>(), "arena");
    }
}

void GameCore::OnDestroy() {
    // The flag is static and would otherwise mark the next match as a tutorial too.
    TutorialGame = false;
}

void GameCore::Reset() {
    TargetGameMode = LastGameMode = ferro::GameMode::IO;
    CurrentArenaData = nullptr;
    WorldProgress = MineProgress = nullptr;
    WorldStats = MinePlayerStats = nullptr;
    TutorialGame = respawnAdsRequested = respawnInAppRequested = false;
    ResetEarnedPortalCrystals();
}

bool GameCore::IsRunning() {
    return States && States->state == GameState::Game;
}

bool GameCore::PlayerInArena() {
    return Me && !Me->isCharOnIsland;
}

BattleRoyaleRing* GameCore::Ring() {
    return GameMode ? GameMode->ring.Get() : nullptr;
}

int GameCore::ArenaIndex() {
    return CurrentArenaData ? Core::GameData->Worlds.GetArenaIndex(CurrentArenaData->id) : -1;
}

Vec3 GameCore::GetRandomPointInMapCorners() {
    const Vec3 low = Bonuses->corners.leftBottom->Position(), high = Bonuses->corners.rightTop->Position();
    return {Random::Range(low.x, high.x), 0, Random::Range(low.z, high.z)};
}

Character* GameCore::NearestOnScreen(Vec3 point, float range, const std::function<bool(const Character&)>& accepts) {
    Character* nearest = nullptr;
    for (Character* character : PlayersInRoom) {
        if (!character) continue;
        const float distance = glm::distance(character->Position(), point);
        // `range` shrinks to the best distance so far, so each later candidate must be strictly
        // closer; of two equally near characters the first in the list wins. The distance test
        // comes first and spares the other two for those too far away.
        if (distance >= range || !accepts(*character) || character->skin->IsOffScreen()) continue;
        range = distance;
        nearest = character;
    }
    return nearest;
}

void GameCore::SetMe(Character* character) {
    Me = character;
    onMeUpdated.Raise();
}

int GameCore::NewViewId() {
    // The counter belongs to the instance, so ids start at 1 in each match.
    return ++instance->lastViewId;
}

void GameCore::AddPlayer(Character& character) {
    PlayersInRoom.emplace_back(&character);
    // The character must already have its viewID and skin, since both are read here. A second
    // character with the same id would replace the first one's statistics.
    const auto stats = PlayersStats[character.viewID] = std::make_shared<CharacterStats>();
    stats->SkinId = character.skin->SkinId();
    stats->PlayerName = character.playerName;
    stats->Kills = character.Kills;
    stats->Deaths = character.Deaths;
    stats->IsMine = character.isMine();
    // Shared ownership keeps the player's own statistics alive when PlayersStats is cleared.
    if (stats->IsMine) MinePlayerStats = stats;
    character.onKill.Subscribe(instance.Get(), &GameCore::onKill);
}

CharacterStats& GameCore::statsOf(int viewId) {
    static CharacterStats nobody;
    const auto found = PlayersStats.find(viewId);
    // An unknown id gets a shared blank record, wiped at each such lookup, so writes to it are
    // lost and reads start from zero. Don't keep the reference: the next unknown id resets it.
    return found != PlayersStats.end() ? *found->second : nobody = {};
}

void GameCore::onKill(Character& killer, Character& victim) {
    CharacterStats& stats = statsOf(killer.viewID);
    ++stats.Kills;
    stats.TimeOfLastKill = float(Clock::Now());
    ++statsOf(victim.viewID).Deaths;

    const WeaponData* weapon = killer.weapon->chosenSlot.data;
    // The killer may have no weapon data in the chosen slot, and the id is then 0.
    const int weaponId = weapon ? weapon->id : 0;
    if (killer.isMine()) {
        Core::Quests->Trigger(QuestType::q_make_n_kills, 1);
        Core::Quests->Trigger(QuestType::q_kill_in_the_first_n_seconds, TruncateToInt(stats.GameTime));
        Core::Quests->Trigger(QuestType::q_kill_with_n_different_weapons, 1, weaponId);
    }
    Core::UI->battle->killsActions->Show(killer.playerName, victim.playerName, weaponId);
}

void GameCore::TriggerPortalCrystalSpawn(const Character& from, const Character* target) {
    // The chance falls by 5% of itself for each crystal in the list: 0.5 with none, 0.475 with
    // one, about 0.3 with ten.
    if (Random::Value() <= kCrystalChance * std::pow(kCrystalChanceDecay, float(crystals.size()))) {
        SpawnPortalCrystal(from, target);
    }
}

void GameCore::SpawnPortalCrystal(const Character& from, const Character* target) {
    auto* crystal = Core::GetFromPool<PortalCrystal>(Core::GameSettings->Templates.portalCrystal);
    // If the pool gives nothing, no crystal appears and the list stays as it was.
    if (!crystal) return;
    crystal->Activate(from.Position() + kUp, target);
    crystals.emplace_back(crystal);
}

void GameCore::RemovePortalCrystal(PortalCrystal& crystal) {
    std::erase_if(crystals, [&](const Ref<PortalCrystal>& listed) { return listed.Get() == &crystal; });
    Core::ReturnToPool(crystal.Obj());
}

void GameCore::RemovePortalCrystals() {
    // The list is emptied before the loop, which walks the old contents, so a change to `crystals`
    // while objects go back to the pool can't disturb it.
    for (PortalCrystal* crystal : std::exchange(crystals, {})) {
        if (crystal) Core::ReturnToPool(crystal->Obj());
    }
}

void GameCore::EndRun(float delay) {
    RoomConnection::GameEnded = true;
    // `leaving` is set by the first call, and later calls stop here, so two causes in one match
    // don't load the lobby twice. GameEnded is set in either case.
    if (!instance || std::exchange(instance->leaving, true)) return;
    Core::UI->lifeForAds->Hide();  // or gems could be paid for a match that is over
    // The hub is captured as a Ref, which reads as empty if the scene goes away during the delay;
    // the lobby is then not loaded over whatever came next.
    Core::WaitBefore(delay, [hub = instance] {
        if (!hub) return;
        // The world run ends here, so its carried progress is dropped. MinePlayerStats stays for
        // the rewards.
        WorldProgress = nullptr;
        WorldStats = nullptr;
        Core::UI->confirm->Hide();
        Core::LoadLobbyScene([] { Core::UI->SetState(UIState::GameRewards); });
    });
}

void GameCore::CleanBeforeExit() {
    // Without an instance there is no battle scene, and Bonuses and Healths would be empty.
    if (instance) {
        for (Character* character : PlayersInRoom) {
            if (character) character->skin->ReturnToPool();
        }
        Bonuses->RemoveAll();
        Healths->RemoveAll();
    }
    RemovePortalCrystals();
}

// A match that the player has been away from for long is given up.
void GameCore::OnAppPause(bool paused) {
    if (paused) {
        pauseStartTime = WallClock::UtcNow();
        return;
    }
    // An absence for an ad or a purchase doesn't count, however long. The two respawn requests are
    // used up by this one return, while playAdsBetweenArenas lasts until the next battle scene is
    // created.
    const bool excused = respawnAdsRequested || respawnInAppRequested || playAdsBetweenArenas;
    respawnAdsRequested = respawnInAppRequested = false;
    // Being away for 360 seconds gives the match up; exactly 300 does not.
    if (excused || TutorialGame || WallClock::UtcNow().SecondsSince(pauseStartTime) <= kAbandonAfterSeconds) return;
    Core::WaitBefore(kAbandonDelay, [hub = instance] {
        // Checked after the delay, not before it, because in that second the match may end, the
        // scene may go or the player may reach the island, and each of these cancels the leaving.
        if (hub && !RoomConnection::GameEnded && !(Me && Me->isCharOnIsland)) Core::Connection->LeftRoom();
    });
}

}  // namespace ferro
