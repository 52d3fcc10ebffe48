#pragma once

#include <string>
#include <vector>

namespace ferro {

class Fields;

struct ArenaData {
    int id = 0;
    int unlockArenaId = 0;  // must be complete first; 0 is open from the start
    std::string sceneName;
    int targetBotsNumber = 0;
    float healDropChance = 0;

    void Load(Fields& f);
};

// The arenas of one run, in order. There is at least one.
struct WorldData {
    int id = 0;
    std::vector<ArenaData> arenas;
    float expModificator = 0;  // the exponent of the battle experience curve

    void Load(Fields& f);
};

struct LeagueData {
    std::vector<WorldData> worlds;

    void Load(Fields& f);
};

// Where a player can fight. The lookups see only the player's current league, and give null for what it lacks.
struct WorldsData {
    std::vector<LeagueData> leagues;

    void Load(Fields& f);

    // An index past the end gives the last league.
    const LeagueData& getLeague(int index) const;
    const LeagueData& CurrentLeague() const;
    // League by league and world by world, as the trophy road lists them.
    std::vector<const ArenaData*> AllArenas() const;

    const WorldData* GetWorld(int worldId) const;
    const ArenaData* GetArena(int arenaId) const;
    const WorldData* GetWorldByArena(int arenaId) const;
    // The position inside its world, or -1.
    int GetArenaIndex(int arenaId) const;
    // Null after a world's last arena: worlds do not chain.
    const ArenaData* GetNextArena(int arenaId) const;
    // The world that completing this arena opens.
    const WorldData* GetUnlockedWorldByArena(int arenaId) const;
    bool IsOnFirstArena(int arenaId) const { return GetArenaIndex(arenaId) == 0; }
    static std::string GetWorlNameKey(int worldId) { return "world_" + std::to_string(worldId) + "_title"; }
};

}  // namespace ferro
