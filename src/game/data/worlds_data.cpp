/*
 * Reads the leagues with their worlds and arenas, and finds an arena, its world and what follows
 * it. Most lookups start from GetWorldByArena, which searches the league that the player's balance
 * names, so Core::Player must be set before they are called. Loading refuses an empty list of
 * leagues or arenas, and other methods here rely on that.
 */
#include "game/data/worlds_data.h"

#include "game/core/core.h"
#include "game/data/table_tools.h"
#include "game/profile/player_data.h"

namespace ferro {

void ArenaData::Load(Fields& f) {
    f.Require("id", id);
    f("unlockArenaId", unlockArenaId);
    f.Require("sceneName", sceneName);
    f.Require("targetBotsNumber", targetBotsNumber);
    f("healDropChance", healDropChance);
}

void WorldData::Load(Fields& f) {
    f.Require("id", id);
    ReadFilled(f, "arenas", arenas);
    f.Require("expModificator", expModificator);
}

void LeagueData::Load(Fields& f) { ReadUnique(f, "worlds", worlds, &WorldData::id); }

void WorldsData::Load(Fields& f) {
    ReadFilled(f, "leagues", leagues);
    // Ids must differ across all leagues, not just inside a world, because an arena is looked up
    // by its id alone.
    std::set<int> ids;
    for (const ArenaData* arena : AllArenas()) {
        if (!ids.insert(arena->id).second) f.Fail(fmt::format("two arenas have the id {}", arena->id));
    }
}

// With three leagues, index 7 gives the last and -1 the first.
const LeagueData& WorldsData::getLeague(int index) const { return leagues[size_t(std::clamp(index, 0, int(leagues.size()) - 1))]; }

const LeagueData& WorldsData::CurrentLeague() const { return getLeague(Core::Player->Balance().currentLeague); }

std::vector<const ArenaData*> WorldsData::AllArenas() const {
    std::vector<const ArenaData*> all;
    for (const LeagueData& league : leagues) {
        for (const WorldData& world : league.worlds) {
            for (const ArenaData& arena : world.arenas) all.push_back(&arena);
        }
    }
    return all;
}

const WorldData* WorldsData::GetWorld(int worldId) const { return FindBy(CurrentLeague().worlds, &WorldData::id, worldId); }

const ArenaData* WorldsData::GetArena(int arenaId) const {
    const WorldData* world = GetWorldByArena(arenaId);
    return world ? FindBy(world->arenas, &ArenaData::id, arenaId) : nullptr;
}

const WorldData* WorldsData::GetWorldByArena(int arenaId) const {
    for (const WorldData& world : CurrentLeague().worlds) {
        if (FindBy(world.arenas, &ArenaData::id, arenaId)) return &world;
    }
    return nullptr;
}

int WorldsData::GetArenaIndex(int arenaId) const {
    const WorldData* world = GetWorldByArena(arenaId);
    // Both pointers lead into the same vector, so their difference is the position: the third
    // arena gives 2.
    return world ? int(GetArena(arenaId) - world->arenas.data()) : -1;
}

const ArenaData* WorldsData::GetNextArena(int arenaId) const {
    const WorldData* world = GetWorldByArena(arenaId);
    // An unknown arena has index -1, which makes this 0; the check of `world` keeps the first
    // arena from being returned for it.
    const size_t next = size_t(GetArenaIndex(arenaId) + 1);
    return world && next < world->arenas.size() ? &world->arenas[next] : nullptr;
}

const WorldData* WorldsData::GetUnlockedWorldByArena(int arenaId) const {
    // A world opens with its first arena, so the later arenas' unlockArenaId is not looked at.
    return FindBy(CurrentLeague().worlds, [](const WorldData& world) { return world.arenas.front().unlockArenaId; }, arenaId);
}

}  // namespace ferro
