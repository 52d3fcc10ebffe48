/*
 * Holds the state of the current quest pack and works out from it which quests are done and how
 * many points they give. Rows keep only an id and counts, so targets and points are looked up in
 * the game tables on each call.
 */
#include "game/progression/quests_progress.h"

#include "engine/base/lists.h"
#include "game/core/core.h"
#include "game/data/game_data.h"

namespace ferro {

void QuestsProgress::Init() {
    takenCases.Edit();
    pack.Edit();
}

void QuestsProgress::AddVal(int i, int id) {
    Row& row = pack.Edit()[size_t(i)];
    const DailyQuestData* quest = GetQuest(i);
    if (!quest || Contains(row.distinctIds, id)) return;
    row.distinctIds.push_back(id);
    // The value follows the list of ids, capped at the target.
    row.value = std::min<int64_t>(std::ssize(row.distinctIds), quest->targetNumber);
}

const DailyQuestData* QuestsProgress::GetQuest(int i) const {
    // Stored ids have 64 bits. One that does not fit an int is refused, not cut down to some other
    // quest's id.
    return std::in_range<int>(At(i).id) ? Core::GameData->GetDailyQuest(int(At(i).id)) : nullptr;
}

bool QuestsProgress::IsQuestDone(int i) const {
    const DailyQuestData* quest = GetQuest(i);
    if (!quest) return false;
    const int64_t value = At(i).value;
    if (quest->questType == QuestType::q_kill_in_the_first_n_seconds) return value > 0 && value <= quest->targetNumber;
    return value >= quest->targetNumber;
}

int QuestsProgress::Progress() const {
    int points = 0;
    for (int i = 0; i < questsNumber(); ++i) {
        // IsQuestDone is false for a missing quest, so the pointer is not null here.
        if (IsQuestDone(i) && At(i).taken == 1) points += GetQuest(i)->progressPoints;
    }
    return points;
}

int QuestsProgress::TotalProgress() const {
    int points = 0;
    for (int i = 0; i < questsNumber(); ++i) {
        if (const DailyQuestData* quest = GetQuest(i)) points += quest->progressPoints;
    }
    return points;
}

}  // namespace ferro
