#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "game/combat/character/character_stats.h"
#include "game/match/game_mode.h"

namespace ferro {

class ArenaManager;
class BattleRoyaleRing;
class BloodEffect;
class BonusesSpawner;
class BotsManager;
class Character;
class GameModeBase;
class GameStates;
class HealthsItemsManager;
class PerksProgress;
class PortalCrystal;
class SpawnPoints;
class WayPoints;
struct ArenaData;

// The hub of a match: one sits in every battle scene, and its static fields lead to everything in that match. The
// Refs among them read as empty once the scene is gone; the rest stays, for the next arena and the rewards screen.
class GameCore final : public Component {
public:
    // What to play next.
    static inline ferro::GameMode TargetGameMode = ferro::GameMode::IO;
    static inline const ArenaData* CurrentArenaData = nullptr;
    static inline bool TutorialGame = false;

    // Carried from one arena of a world run to the next.
    static inline std::shared_ptr<PerksProgress> WorldProgress;
    static inline std::shared_ptr<CharacterStats> WorldStats;
    static inline int EarnedPortalCrystals = 0;

    // Of the running match, or of the last one.
    static inline ferro::GameMode LastGameMode = ferro::GameMode::IO;
    static inline int CurrentLeagueId = 0;
    static inline std::shared_ptr<CharacterStats> MinePlayerStats;
    static inline std::shared_ptr<PerksProgress> MineProgress;
    static inline std::map<int, std::shared_ptr<CharacterStats>> PlayersStats;  // by viewID

    static inline Ref<Character> Me;
    static inline Event<> onMeUpdated;
    static inline std::vector<Ref<Character>> PlayersInRoom;  // the player, bots and summons, as they came
    static inline Ref<GameModeBase> GameMode;
    static inline Ref<GameStates> States;
    static inline Ref<SpawnPoints> Spawns;
    static inline Ref<WayPoints> Waypoints;
    static inline Ref<BotsManager> Bots;
    static inline Ref<BonusesSpawner> Bonuses;
    static inline Ref<BloodEffect> Blood;
    static inline Ref<HealthsItemsManager> Healths;
    static inline Ref<ferro::ArenaManager> ArenaManager;

    // While the app is away for an ad or a purchase, the player has not left the match.
    static inline bool respawnAdsRequested = false;
    static inline bool respawnInAppRequested = false;
    static inline bool playAdsBetweenArenas = false;

    static bool IsHere() { return instance != nullptr; }
    // The match is in its Game state.
    static bool IsRunning();
    // There is a player in the arena, and not on the rest island. Bots, the ring and the rules rest otherwise.
    static bool PlayerInArena();
    // The mode's ring; null in a mode without one.
    static BattleRoyaleRing* Ring();
    // The current arena's place in its world, or -1.
    static int ArenaIndex();
    static Vec3 GetRandomPointInMapCorners();
    // The nearest of the characters on screen that `accepts` takes, if it is closer than `range`.
    static Character* NearestOnScreen(Vec3 point, float range, const std::function<bool(const Character&)>& accepts);

    static void SetMe(Character* character);
    // Unique in the match.
    static int NewViewId();
    static void AddPlayer(Character& character);

    // These ignore an unknown id.
    static void SetBattleRoyalePlace(int viewId, int place) { statsOf(viewId).BattleRoyalePlace = place; }
    static void AddMeters(int viewId, float meters) { statsOf(viewId).MetersRun += meters; }
    static void AddDamage(int viewId, int64_t damage) { statsOf(viewId).Damage += damage; }
    static void AddBottle(int viewId, int bottles) { statsOf(viewId).TakenBottles += bottles; }
    static void SetLevel(int viewId, int level) { statsOf(viewId).Level = level; }
    // Sets the number, despite its name.
    static void AddKills(int viewId, int kills) { statsOf(viewId).Kills = kills; }
    static void AddHit(int viewId) { ++statsOf(viewId).Hits; }
    static void AddTime(int viewId, float seconds) { statsOf(viewId).GameTime += seconds; }

    // May drop a crystal: the more lie about, the less likely.
    static void TriggerPortalCrystalSpawn(const Character& from, const Character* target);
    static void SpawnPortalCrystal(const Character& from, const Character* target);
    static void RemovePortalCrystal(PortalCrystal& crystal);
    static void RemovePortalCrystals();
    static void EarnPortalCrystals(int number) { EarnedPortalCrystals += number; }
    static void ResetEarnedPortalCrystals() { EarnedPortalCrystals = 0; }

    // Ends the run, and after `delay` seconds leaves for the lobby and the rewards. However many things end one
    // match, it is left, and rewarded, once.
    static void EndRun(float delay);
    // Gives the match's pooled objects back before the scene changes.
    static void CleanBeforeExit();
    // Forgets every match so far, as when the game starts anew.
    static void Reset();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnAppPause(bool paused) override;
    void addRules();
    void onKill(Character& killer, Character& victim);
    static CharacterStats& statsOf(int viewId);

    static inline Ref<GameCore> instance;
    static inline std::vector<Ref<PortalCrystal>> crystals;

    DateTime pauseStartTime;
    int lastViewId = 0;
    bool leaving = false;
};

}  // namespace ferro
