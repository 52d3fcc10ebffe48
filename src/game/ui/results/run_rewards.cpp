/*
 * Turns the measurements of a run into its pay. Experience is worked out first, and both the coins
 * and the ad multiplier are derived from it.
 */
#include "game/ui/results/run_rewards.h"

#include "engine/base/random.h"
#include "game/data/game_data.h"

namespace ferro {
namespace {

int EarnedExp(const RunRewards::Run& run, const GameRewardData& rules) {
    constexpr int kShortestRun = 5;
    constexpr int kConsolationMin = 5, kConsolationEnd = 20;
    if (run.seconds < kShortestRun) return Random::Range(kConsolationMin, kConsolationEnd);

    // A count of zero costs a fifth of the base. With a base of 100, no kills and battle level 0
    // leave 60 before the time is added.
    const auto bonusOrPenalty = [&](float factor, int count) {
        return count > 0 ? TruncateToInt(factor * float(count)) : -(rules.baseExpReward / 5);
    };
    const int sum = rules.baseExpReward + bonusOrPenalty(rules.killsFactor, run.kills) +
                    bonusOrPenalty(rules.levelFactor, run.level) + TruncateToInt(rules.timeFactor * float(run.seconds));
    return RoundToInt(run.expFactor * float(sum));
}

// The worse the run, the more the ad gives.
int AdMultiplier(float exp, float base) {
    // With a base of 100, 19 experience gives 10, 20 gives 6, 34 gives 4 and 67 gives 2.
    return exp < base / 5 ? 10 : exp < base / 3 ? 6 : exp < base / 1.5f ? 4 : 2;
}

}  // namespace

RunRewards RunRewards::For(const Run& run, const GameRewardData& rules) {
    constexpr float kFirstLevelMargin = 1.2f;
    int exp = EarnedExp(run, rules);
    // A need of 100 lifts a smaller gain to 120, enough for the first level.
    if (exp < run.firstLevelExp) exp = TruncateToInt(kFirstLevelMargin * float(run.firstLevelExp));
    // Coins follow the experience before its bonus.
    const int soft = CeilToInt(run.goldFactor * (rules.expToSoftFactor * float(exp) / run.expFactor));
    return {soft, exp, run.portalCrystals, AdMultiplier(float(exp), float(rules.baseExpReward))};
}

}  // namespace ferro
