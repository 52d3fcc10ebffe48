#pragma once

namespace ferro {

struct GameRewardData;

// What a world run pays.
struct RunRewards {
    struct Run {
        int seconds = 0;
        int kills = 0;
        int level = 0;  // the battle level, from 0
        int portalCrystals = 0;
        float goldFactor = 1;
        float expFactor = 1;
        // What a player of level 0 needs for the next level; 0 for everyone else.
        int firstLevelExp = 0;
    };

    static RunRewards For(const Run& run, const GameRewardData& rules);
    // The rewards after watching the ad.
    RunRewards Multiplied() const { return {soft * adMultiplier, exp * adMultiplier, portal * adMultiplier, 1}; }
    bool operator==(const RunRewards&) const = default;

    int soft = 0;
    int exp = 0;
    int portal = 0;
    int adMultiplier = 1;
};

}  // namespace ferro
