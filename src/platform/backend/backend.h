#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/base/date_time.h"

namespace ferro {

// The answer to a request: a value, or the reason why there is none.
template <class T>
struct Answer {
    std::optional<T> value;
    std::string error;
};

template <class T>
using Reply = std::function<void(const Answer<T>&)>;

// The value of a request that only succeeds or fails.
struct Done {};

struct LeaderboardRow {
    int position = 0;  // from 0
    int value = 0;
    std::string playerId;
    std::string displayName;
    std::map<std::string, int> statistics;
    std::string countryCode;  // two letters, or empty
    DateTime lastLogin;
};
using LeaderboardRows = std::vector<LeaderboardRow>;

// The game's server: accounts, their stored texts, statistics and boards. Every request but Login needs a login.
class Backend {
public:
    using UserData = std::map<std::string, std::string>;
    using Statistics = std::vector<std::pair<std::string, int>>;

    virtual ~Backend() = default;

    virtual bool IsLoggedIn() const = 0;
    // Answers with the player's id. A device without an account gets one.
    virtual void Login(std::string deviceId, Reply<std::string> reply) = 0;

    virtual void GetUserData(Reply<UserData> reply) = 0;
    // Keys that it does not name stay as they are.
    virtual void UpdateUserData(UserData data, Reply<Done> reply) = 0;
    virtual void RemoveUserData(std::vector<std::string> keys, Reply<Done> reply) = 0;
    virtual void UpdateDisplayName(std::string name, Reply<Done> reply) = 0;

    virtual void UpdateStatistics(Statistics statistics, Reply<Done> reply) = 0;
    virtual void GetLeaderboard(std::string statistic, int mostRows, Reply<LeaderboardRows> reply) = 0;
    // No rows when the player is not on the board.
    virtual void GetOwnLeaderboardRow(std::string statistic, Reply<LeaderboardRows> reply) = 0;

    // In UTC.
    virtual void GetTime(Reply<DateTime> reply) = 0;
};

}  // namespace ferro
