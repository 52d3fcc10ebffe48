/*
 * Describes the daily quests: a kind of task, the number to reach, the reward, and the player
 * levels that the quest suits.
 */
#pragma once

#include "game/progression/reward.h"

namespace ferro {

// The table may give a type by its number, so the order is part of the data format.
enum class QuestType {
    q_make_n_throws,
    q_make_n_hits,
    q_make_n_kills,
    q_reach_level,
    q_play_n_games,
    q_earn_coins_in_game,
    q_be_alive_n_seconds,
    q_kill_in_the_first_n_seconds,
    q_run_n_meters,
    q_kill_with_n_different_weapons,
    q_kill_by_poison,
    q_be_alive_after_poison,
    q_get_n_lives,
    q_get_n_doublekills,
    q_get_n_triplekills,
    q_get_n_butchers,
    q_get_n_bullseye,
    q_collect_n_bottles,
    q_get_n_megakills,
};

// One quest that a daily pack can hold.
struct DailyQuestData {
    static constexpr int kNoMaxLevel = 1000;
    static constexpr std::array<int, 4> kPointValues = {20, 35, 45, 60};

    int id = 0;
    QuestType questType = QuestType::q_make_n_throws;
    int targetNumber = 0;
    Reward reward;
    int minLevel = 0;
    int maxLevel = kNoMaxLevel;
    int progressPoints = 0;

    void Load(Fields& f);

    // Both ends count: 3 to 5 suits levels 3, 4 and 5. A maxLevel of 1000 means no upper end, so
    // level 1001 suits too.
    bool SuitsLevel(int level) const { return minLevel <= level && (maxLevel == kNoMaxLevel || maxLevel >= level); }
};

struct DailyQuestsData {
    std::vector<DailyQuestData> QuestsDaily;

    void Load(Fields& f);
};

}  // namespace ferro
