/*
 * Loads the tables that describe bots and looks up the entry for a world and an arena in the
 * player's current league. The lookups build on each other, from league to world to arena, and an
 * index out of range is replaced at each step, so callers need no check. The fallbacks take an
 * element of the list, so no list may be empty.
 */
#include "game/data/bot_tables.h"

#include "game/core/core.h"
#include "game/data/table_tools.h"
#include "game/localization/localization.h"
#include "game/profile/player_data.h"

namespace ferro {

void BotNames::Load(Fields& f) {
    ReadFilled(f, "namesDefault", namesDefault);
    ReadFilled(f, "namesJP", namesJP);
    ReadFilled(f, "namesKR", namesKR);
}

const std::string& BotNames::GetRandom() const {
    switch (Core::Localization->currentLang) {
        case Localization::PseudoLanguage::Japanese: return Random::Pick(namesJP);
        case Localization::PseudoLanguage::Korean: return Random::Pick(namesKR);
        default: return Random::Pick(namesDefault);
    }
}

void BotsSettings::Load(Fields& f) {
    f("BotsNumber", BotsNumber);
    f("BotsNumberTutorial", BotsNumberTutorial);
    f("BotsNumberBattleRoyale", BotsNumberBattleRoyale);
    f("TutorialBotWeapon", TutorialBotWeapon);
    f("TutorialBotSkin", TutorialBotSkin);
    f("TutorialBotArmor", TutorialBotArmor);
}

void ArenaBot::Load(Fields& f) {
    f.Require("startLevel", startLevel);
    f.Require("skillMinLevel", skillMinLevel);
    f.Require("skillMaxLevel", skillMaxLevel);
    // Both ends are included: 3 to 11 passes, while 5 to 4 and -2 to 3 fail.
    if (skillMinLevel < kLowestSkill || skillMinLevel > skillMaxLevel || skillMaxLevel > kHighestSkill) {
        f.Fail(fmt::format("the skill range must lie within {} to {}", kLowestSkill, kHighestSkill));
    }
}

void LeagueBotSettings::Load(Fields& f) {
    // The names count from 1 and the slots from 0, so "World1Bots" fills slot 0.
    for (size_t i = 0; i < worlds.size(); ++i) ReadFilled(f, fmt::format("World{}Bots", i + 1), worlds[i]);
}

void ArenaBotSettings::Load(Fields& f) { ReadFilled(f, "leagues", leagues); }

// With 3 leagues, index 5 gives the last one and -1 the first.
const LeagueBotSettings& ArenaBotSettings::GetLeague(int index) const { return leagues[size_t(std::clamp(index, 0, int(leagues.size()) - 1))]; }

const std::vector<ArenaBot>& ArenaBotSettings::GetBotsForWorld(int worldId) const {
    const auto& worlds = GetLeague(Core::Player->Balance().currentLeague).worlds;
    // World ids start at 1: id 6 reads slot 5, while 0 and 7 fall back to the first world.
    return worldId >= 1 && worldId <= int(worlds.size()) ? worlds[size_t(worldId - 1)] : worlds.front();
}

const ArenaBot& ArenaBotSettings::GetBotForArena(int worldId, int arenaIndex) const {
    const std::vector<ArenaBot>& bots = GetBotsForWorld(worldId);
    // A negative index turns into a huge unsigned one, so it falls back to the first arena as
    // well.
    return size_t(arenaIndex) < bots.size() ? bots[size_t(arenaIndex)] : bots.front();
}

}  // namespace ferro
