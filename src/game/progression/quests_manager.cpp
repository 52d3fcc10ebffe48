/*
 * Fills a pack of daily quests, moves their counts as the game reports events, and tells whether
 * something waits to be claimed. The rows live in the player's QuestsProgress, which this code
 * edits in place. A refresh has to run before events count, because it turns on the flag that the
 * row walk checks. Claiming itself is not done here, only detected.
 */
#include "game/progression/quests_manager.h"

#include "game/core/core.h"
#include "game/core/time_manager.h"
#include "game/data/game_data.h"
#include "game/data/table_tools.h"
#include "game/profile/player_data.h"

namespace ferro {
namespace {

// Calls `change(progress, row, quest)` for every counting row of this type.
template <class Change>
void ForRowsOf(QuestType type, Change change) {
    QuestsProgress& progress = Core::Player->QuestsProgress();
    for (int i = 0; i < progress.questsNumber(); ++i) {
        // The flag is tested first, so a row that is not counting costs no table search. A quest
        // that has left the tables comes back null and is skipped.
        const DailyQuestData* quest = progress.pack.View()[size_t(i)].counting ? progress.GetQuest(i) : nullptr;
        if (quest && quest->questType == type) change(progress, i, *quest);
    }
}

// The harder sets come in as the player levels up.
int SetsOpenAt(int level) { return level < 2 ? 1 : level < 6 ? 2 : level < 11 ? 4 : 5; }

// The points must be one of kPointValues, since the result indexes a Set without a further check.
size_t ColumnOf(const DailyQuestData& quest) { return size_t(IndexOf(DailyQuestData::kPointValues, quest.progressPoints)); }

}  // namespace

void QuestsManager::UpdateDailyQuests(QuestsProgress& progress) {
    // Without server time the old pack stays as it is, and freshly loaded rows go on not counting.
    if (!Core::Time->Initialized) return Log::Warning("time is not initialized");
    const DateTime now = Core::Time->serverTime();
    if (progress.questsNumber() == 0 || now.SecondsSince({progress.startTime}) >= kPackSeconds) {
        progress.reset();
        // reset() empties only the rows. Chests claimed from the old pack would otherwise count as
        // claimed in the new one.
        progress.takenCases.Edit().clear();
        progress.startTime = now.ticks;
        for (const int id : getRandomPack(Core::Player->Balance().Level)) progress.Add(id);
    }
    // Runs for a kept pack too, because rows loaded from storage start with the flag off.
    for (QuestsProgress::Row& row : progress.pack.Edit()) row.counting = true;
    Core::Player->CallOnChanged(PlayerDataField::Balance);
}

std::vector<int> QuestsManager::getRandomPack(int level) {
    constexpr int kEasyLevel = 8;
    const std::vector<DailyQuestData>& table = Core::GameData->DailyQuestsData.QuestsDaily;
    // A copy, as its counts go down while the pack fills. The set {3, 1, 1, 1} asks for six
    // quests.
    Set missing = setsTypes[size_t(Random::Range(0, SetsOpenAt(level)))];
    std::vector<QuestType> activeTypes;
    const auto fits = [&](const DailyQuestData& quest) { return missing[ColumnOf(quest)] > 0 && !Contains(activeTypes, quest.questType); };

    std::vector<int> ids;
    while (true) {
        // Each fallback loosens only the level rule: first quests that suit the level, then those
        // open by level 8, then any. Points and the one-quest-per-type rule hold throughout.
        const DailyQuestData* quest = PickWhere(table, [&](const auto& q) { return fits(q) && q.SuitsLevel(level); });
        if (!quest) quest = PickWhere(table, [&](const auto& q) { return fits(q) && q.minLevel <= kEasyLevel; });
        if (!quest) quest = PickWhere(table, fits);
        // Reached when the set is full or the table has nothing left that fits, so a pack can be
        // shorter than its set.
        if (!quest) return ids;
        ids.push_back(quest->id);
        activeTypes.push_back(quest->questType);
        --missing[ColumnOf(*quest)];
    }
}

void QuestsManager::Trigger(QuestType type, int number) {
    ForRowsOf(type, [=](QuestsProgress& progress, int i, const DailyQuestData& quest) {
        int64_t value = progress.GetQuestNumber(i);
        if (type == QuestType::q_kill_in_the_first_n_seconds) {
            // 0 stands for no kill yet, so a kill in the very first second must not be stored as that.
            const int64_t seconds = std::max(number, 1);
            // Keeps the earliest kill: with 12 stored, a kill at second 7 stores 7, and one at 20
            // changes nothing.
            progress.SetNumber(i, value == 0 ? seconds : std::min(value, seconds));
        } else {
            AddCapped(value, number);
            progress.SetNumber(i, std::clamp<int64_t>(value, 0, quest.targetNumber));
        }
    });
}

// The amount is ignored, since progress here is the number of different ids.
void QuestsManager::Trigger(QuestType type, int, int id) {
    ForRowsOf(type, [=](QuestsProgress& progress, int i, const DailyQuestData&) { progress.AddVal(i, id); });
}

void QuestsManager::ResetOneGameQuests() {
    for (const QuestType type : {QuestType::q_be_alive_n_seconds, QuestType::q_reach_level}) {
        ForRowsOf(type, [](QuestsProgress& progress, int i, const DailyQuestData&) {
            // A finished quest keeps its value, so its reward can still be claimed after the next
            // match starts.
            if (!progress.IsQuestDone(i)) progress.SetNumber(i, 0);
        });
    }
}

bool QuestsManager::HasActions() const {
    const QuestsProgress& progress = Core::Player->QuestsProgress();
    for (int i = 0; i < progress.questsNumber(); ++i) {
        if (progress.IsQuestDone(i) && progress.GetQuestTaken(i) == 0) return true;
    }
    // Whole division: a pack of 200 points gives 66, so the chests open at 66, 132 and 198. A pack
    // worth under 3 points gives 0, and the chests are skipped, as each would be due at once.
    const int third = progress.TotalProgress() / kChests;
    for (int chest = 0; third > 0 && chest < kChests; ++chest) {
        if (progress.Progress() >= (chest + 1) * third && !Contains(progress.takenCases.View(), chest)) return true;
    }
    return false;
}

}  // namespace ferro
