/*
 * Records which spells the player has formed and how many kills each has, and pays gems for the
 * levels those kills reach. Levels are not stored: they are worked out from the kills and the
 * thresholds in the settings. A reward is due while fewer have been taken than levels reached.
 */
#include "game/progression/spell_book.h"

#include "engine/base/lists.h"
#include "game/core/core.h"
#include "game/data/game_settings.h"

namespace ferro {
namespace {

// A stored book may hold lists of unequal length.
template <class Number>
Number CountAt(const Lazy<std::vector<Number>>& list, int index) {
    // A spell that is not in the book arrives as index -1, which the cast turns into a huge
    // number, so it reads as 0. Negative stored counts read as 0 too.
    return size_t(index) < list.View().size() ? std::max<Number>(list.View()[size_t(index)], 0) : 0;
}

}  // namespace

void SpellBook::UnlockSpell(std::string_view spellId) {
    if (IsUnlocked(spellId)) return;
    const size_t index = spells.View().size();
    spells.Edit().emplace_back(spellId);
    // Pads or cuts the list to the length the spells had, so that the new 0 lands at the new
    // spell's index.
    kills.Edit().resize(index);
    kills.Edit().push_back(0);
    takenRewards.Edit().resize(index);
    takenRewards.Edit().push_back(0);
}

void SpellBook::AddKill(std::string_view spellId) {
    // An unknown spell gives an index beyond any list and is ignored.
    if (const size_t index = size_t(IndexOf(spells.View(), spellId)); index < kills.View().size()) AddCapped(kills.Edit()[index], 1);
}

bool SpellBook::IsUnlocked(std::string_view spellId) const { return Contains(spells.View(), spellId); }

int64_t SpellBook::GetKills(std::string_view spellId) const { return CountAt(kills, IndexOf(spells.View(), spellId)); }

int SpellBook::GetCurrentLevel(std::string_view spellId) const {
    // Stops at the first threshold not reached, so they must rise. With 10, 50 and 200, for
    // example, 60 kills give level 2.
    int level = 0;
    while (level < kMaxLevel && GetKills(spellId) >= Core::GameSettings->spellsRewardsKills[size_t(level)]) ++level;
    return level;
}

int SpellBook::GetKillsForNextLevel(std::string_view spellId) const {
    // At level 3 the index would run past the three thresholds, so it is held at 2.
    return Core::GameSettings->spellsRewardsKills[size_t(std::min(GetCurrentLevel(spellId), kMaxLevel - 1))];
}

int SpellBook::GetTakenRewards(std::string_view spellId) const { return CountAt(takenRewards, IndexOf(spells.View(), spellId)); }

Reward SpellBook::GetLevelUpReward(std::string_view) const {
    constexpr int kGemsPerLevel = 3;
    return Reward(RewardType::MoneyHard, kGemsPerLevel);
}

void SpellBook::TakeReward(std::string_view spellId, int multiplier) {
    const int index = IndexOf(spells.View(), spellId);
    if (index < 0) return;
    // Counted first, so that whoever hears of the payment sees it taken.
    takenRewards.Edit().resize(spells.View().size());
    takenRewards.Edit()[size_t(index)] = GetTakenRewards(spellId) + 1;
    Reward reward = GetLevelUpReward(spellId);
    // The multiplier scales the gems but still uses up one reward: 2 pays 6 gems.
    reward.number *= multiplier;
    reward.Take(true, "spellbook", false);
}

}  // namespace ferro
