#pragma once

#include <array>
#include <string>
#include <vector>

namespace ferro {

class Fields;

struct BotNames {
    std::vector<std::string> namesDefault, namesJP, namesKR;

    void Load(Fields& f);

    // A name that suits the current language.
    const std::string& GetRandom() const;
};

// How many bots a match creates, and what the tutorial's bots wear.
struct BotsSettings {
    int BotsNumber = 0;
    int BotsNumberTutorial = 0;
    int BotsNumberBattleRoyale = 0;
    int TutorialBotWeapon = 7;
    int TutorialBotSkin = 10;
    int TutorialBotArmor = 1;

    void Load(Fields& f);
};

// The bots of one arena.
struct ArenaBot {
    static constexpr int kLowestSkill = -1;
    static constexpr int kHighestSkill = 11;

    int startLevel = 0;
    int skillMinLevel = 0;
    int skillMaxLevel = 0;  // included

    void Load(Fields& f);
};

struct LeagueBotSettings {
    std::array<std::vector<ArenaBot>, 6> worlds;  // "World1Bots" to "World6Bots"

    void Load(Fields& f);
};

// The bots of every arena. Lookups past the end fall back: to the last league, the first world, the first arena.
struct ArenaBotSettings {
    std::vector<LeagueBotSettings> leagues;

    void Load(Fields& f);

    const LeagueBotSettings& GetLeague(int index) const;
    // These look in the player's league.
    const std::vector<ArenaBot>& GetBotsForWorld(int worldId) const;
    const ArenaBot& GetBotForArena(int worldId, int arenaIndex) const;
};

}  // namespace ferro
