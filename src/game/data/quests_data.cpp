/*
 * Reads the daily quests and stops at a record that lacks a required field, repeats an id or has
 * an unsuitable target or points value.
 */
#include "game/data/quests_data.h"

#include "game/data/table_tools.h"

namespace ferro {

void DailyQuestData::Load(Fields& f) {
    f.Require("id", id);
    ReadNameOrNumber(f.Need("questType"), questType);
    ReadPositive(f, "targetNumber", targetNumber);
    f.Require("reward", reward);
    f("minLevel", minLevel);
    f("maxLevel", maxLevel);
    f.Require("progressPoints", progressPoints);
    // Other values are refused here, so code that uses a loaded quest meets just these four.
    if (!Contains(kPointValues, progressPoints)) f.Fail("progressPoints must be 20, 35, 45 or 60");
}

void DailyQuestsData::Load(Fields& f) { ReadUnique(f, "QuestsDaily", QuestsDaily, &DailyQuestData::id); }

}  // namespace ferro
