#pragma once

#include <cstdint>

#include "game/profile/stored_value.h"
#include "game/progression/reward.h"

namespace ferro {

// The spells that the player has formed, and the kills made with each. Kills raise a spell's level in the book,
// and each level pays once.
class SpellBook {
public:
    static constexpr int kMaxLevel = 3;

    // Parallel.
    Lazy<std::vector<std::string>> spells;
    Lazy<std::vector<int64_t>> kills;
    Lazy<std::vector<int>> takenRewards;

    // These two are saved with the next marked change.
    void UnlockSpell(std::string_view spellId);
    void AddKill(std::string_view spellId);

    bool IsUnlocked(std::string_view spellId) const;
    int64_t GetKills(std::string_view spellId) const;
    int GetCurrentLevel(std::string_view spellId) const;
    // At the highest level, the last threshold.
    int GetKillsForNextLevel(std::string_view spellId) const;
    int64_t GetKillsBeforeLevelUp(std::string_view spellId) const { return GetKillsForNextLevel(spellId) - GetKills(spellId); }

    int GetTakenRewards(std::string_view spellId) const;
    bool IsRewardDue(std::string_view spellId) const { return GetTakenRewards(spellId) < GetCurrentLevel(spellId); }
    Reward GetLevelUpReward(std::string_view spellId) const;
    // Pays whether or not a reward is due.
    void TakeReward(std::string_view spellId, int multiplier);
};

}  // namespace ferro
