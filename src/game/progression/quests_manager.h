#pragma once

#include "engine/scene/component.h"
#include "game/data/quests_data.h"
#include "game/progression/quests_progress.h"

namespace ferro {

// Draws the packs of daily quests and counts what the player does towards them.
class QuestsManager : public Component {
public:
    static constexpr double kPackSeconds = 8 * 3600;
    static constexpr int kChests = 3;

    // How many quests of each of DailyQuestData::kPointValues a pack holds. Every set is worth 200 points.
    using Set = std::array<int, 4>;
    static constexpr std::array<Set, 5> setsTypes = {{{3, 1, 1, 1}, {4, 0, 0, 2}, {2, 2, 2, 0}, {1, 0, 0, 3}, {0, 1, 1, 2}}};

    // Draws a new pack when there is none or its time is up.
    void UpdateDailyQuests(QuestsProgress& progress);

    // Progress is saved with the next marked change.
    void Trigger(QuestType type, int number);
    // For quests that count different things: `id` names the thing.
    void Trigger(QuestType type, int number, int id);
    // Starts over the unfinished quests that count within one match.
    void ResetOneGameQuests();

    // Whether a quest or a progress chest waits to be claimed.
    bool HasActions() const;

private:
    static std::vector<int> getRandomPack(int level);
};

}  // namespace ferro
