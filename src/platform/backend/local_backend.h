#pragma once

#include "platform/backend/backend.h"
#include "platform/database.h"
#include "platform/mood.h"

namespace ferro {

class Fields;

// The backend as a SQLite file on the device. Data/LocalBackend.json says how it keeps its statistics.
class LocalBackend final : public Backend {
public:
    Mood mood = Mood::ok;

    LocalBackend();
    void Load(Fields& f);
    // Stores a text for a device's account at once, as another phone of the same player would have.
    void Plant(const std::string& deviceId, const std::string& key, const std::string& text);

    bool IsLoggedIn() const override { return player != 0; }
    void Login(std::string deviceId, Reply<std::string> reply) override;
    void GetUserData(Reply<UserData> reply) override;
    void UpdateUserData(UserData data, Reply<Done> reply) override;
    void RemoveUserData(std::vector<std::string> keys, Reply<Done> reply) override;
    void UpdateDisplayName(std::string name, Reply<Done> reply) override;
    void UpdateStatistics(Statistics statistics, Reply<Done> reply) override;
    void GetLeaderboard(std::string statistic, int mostRows, Reply<LeaderboardRows> reply) override;
    void GetOwnLeaderboardRow(std::string statistic, Reply<LeaderboardRows> reply) override;
    void GetTime(Reply<DateTime> reply) override;

private:
    // How one statistic is kept.
    struct Rule {
        enum class Fold { Last, Sum, Max };
        enum class Period { Ever, Day, Week };

        std::string name;
        std::string from;      // the uploaded statistic that feeds it, or else
        std::string userData;  // the stored JSON text that does,
        std::string member;    // by this number in it
        int offset = 0;
        Fold fold = Fold::Last;
        Period period = Period::Ever;

        void Load(Fields& f);
        int64_t CurrentPeriod() const;
    };

    template <class T, class Work>
    void Serve(Reply<T> reply, Work work, bool needsLogin = true);
    void Record(const Rule& rule, int64_t value);
    LeaderboardRows ReadBoard(const std::string& statistic);

    Database database;
    std::vector<Rule> rules;
    int64_t player = 0;
};

}  // namespace ferro
