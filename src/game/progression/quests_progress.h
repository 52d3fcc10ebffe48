#pragma once

#include <cstdint>
#include <vector>

#include "game/profile/stored_value.h"

namespace ferro {

struct DailyQuestData;

// The player's current pack of daily quests. Nothing here marks a change.
class QuestsProgress {
public:
    struct Row {
        int64_t id = 0;
        int64_t value = 0;
        int64_t taken = 0;                 // 1 once its reward is claimed
        std::vector<int64_t> distinctIds;  // for quests that count different things
        bool counting = false;             // not stored: a loaded row takes no progress before the first refresh
    };

    Lazy<std::vector<int>> takenCases;  // the progress chests that are claimed
    Lazy<std::vector<Row>> pack;
    int64_t startTime = 0;  // ticks of the server time

    void Init();
    void reset() { pack.Edit().clear(); }
    void Add(int id) { pack.Edit().emplace_back().id = id; }
    // Counts `id` for row i unless it has been counted before.
    void AddVal(int i, int id);

    int questsNumber() const { return int(pack.View().size()); }
    // Null when the tables no longer have the row's quest. Such a row is never done and is worth nothing.
    const DailyQuestData* GetQuest(int i) const;
    int64_t GetQuestId(int i) const { return At(i).id; }
    int64_t GetQuestNumber(int i) const { return At(i).value; }
    int64_t GetQuestTaken(int i) const { return At(i).taken; }
    void SetNumber(int i, int64_t value) { pack.Edit()[size_t(i)].value = value; }
    void SetTaken(int i, int flag) { pack.Edit()[size_t(i)].taken = flag; }
    bool IsQuestDone(int i) const;

    // The points of the quests that are done and claimed, and of the whole pack.
    int Progress() const;
    int TotalProgress() const;

private:
    const Row& At(int i) const { return pack.View()[size_t(i)]; }
};

}  // namespace ferro
