#pragma once

#include "engine/scene/component.h"
#include "platform/backend/backend.h"

namespace ferro {

// The boards that can be read, named as the backend's statistics are.
enum class Board { KillsDaily, KillsWeekly, Kills, MaxKillsDaily, MaxKillsWeekly, MaxKills, BestScoreDaily, BestScoreWeekly, BestScore, PlayerLevel };

// Counts the player's battles, uploads them in batches, and reads the boards.
class LeaderboardsManager : public Component {
public:
    static constexpr int kTopRows = 20;

    void UpdateBattleStatistics(int kills);
    // Uploads what was counted, if it is time to or `force` is set. `callback`, which may be empty, runs once that
    // is over, whatever the outcome.
    void SaveStatistic(std::function<void()> callback, bool force);

    // Without a login these fail at once, inside the call.
    static void LoadTop(Board board, Reply<LeaderboardRows> reply);
    static void LoadMyself(Board board, Reply<LeaderboardRows> reply);

private:
    struct Request {
        std::function<void()> callback;
        bool force = false;
    };
    // One upload is under way at a time, or a kill would be counted twice.
    struct Upload {
        int killsSum = 0;
        int gamesPlayed = 0;
        int laterKillsMax = 0;  // of the battles counted since it was sent
        std::vector<Request> waiting;
    };

    static void Settle(const Upload& sent);

    std::shared_ptr<Upload> upload;
};

}  // namespace ferro
