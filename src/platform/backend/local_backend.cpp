/*
 * Answers account, stored text, statistic and leaderboard requests from one SQLite file. Requests
 * go through Serve, which settles at once whether to refuse, then does the database work in one
 * transaction when the delayed answer is due. Login sets `player`, which the other requests read,
 * so its answer must have arrived before they are made. Uploaded statistics and stored texts reach
 * the leaderboards through the rules: Record folds a value into a player's row, and ReadBoard
 * ranks the rows of the current period.
 */
#include "platform/backend/local_backend.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/assets/fields.h"
#include "engine/base/lists.h"
#include "engine/os/app.h"

namespace ferro {
namespace {

// This runs at every opening of the file, hence IF NOT EXISTS. The key of statistics leaves out
// the period, so a player has one row per statistic and a new period overwrites the old one.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS players (
        id INTEGER PRIMARY KEY, device TEXT UNIQUE NOT NULL, name TEXT NOT NULL DEFAULT '', country TEXT, last_login INTEGER);
    CREATE TABLE IF NOT EXISTS user_data (player INTEGER, key TEXT, value TEXT, PRIMARY KEY (player, key));
    CREATE TABLE IF NOT EXISTS statistics (player INTEGER, name TEXT, period INTEGER, value INTEGER, PRIMARY KEY (player, name));
)";

// Sixteen hexadecimal digits, padded with zeros: row 26 gives "000000000000001A".
std::string PlayerId(int64_t row) { return fmt::format("{:016X}", row); }

// "de_DE" gives "DE".
std::string CountryOfLocale() {
    const size_t separator = App::Locale().find('_');
    return separator == std::string::npos ? "" : App::Locale().substr(separator + 1, 2);
}

}  // namespace

void LocalBackend::Rule::Load(Fields& f) {
    f.Require("name", name);
    f("userData", userData);
    f("member", member);
    // This needs userData to be read already. A rule without one listens to the upload of its own
    // name; a rule with one gets no such default, so that an upload of that name does not feed it
    // too.
    from = f.Get("from", userData.empty() ? name : "");
    f("offset", offset);
    f("fold", fold);
    f("period", period);
}

// Ticks start on a Monday, and so do the weeks.
int64_t LocalBackend::Rule::CurrentPeriod() const {
    const int64_t day = WallClock::UtcNow().ticks / DateTime::kTicksPerDay;
    // Days 7 to 13 all give week 1. Ever is always period 0, so its value never lapses.
    return period == Period::Day ? day : period == Period::Week ? day / 7 : 0;
}

LocalBackend::LocalBackend() : database("backend.sqlite", kSchema) { Read(Assets::LoadJson("Data/LocalBackend"), *this); }

void LocalBackend::Load(Fields& f) { f.Require("statistics", rules); }

void LocalBackend::Plant(const std::string& deviceId, const std::string& key, const std::string& text) {
    // The account may not exist yet, and the next statement takes its id from this row. An
    // existing account is left alone. No rule is applied here, so the statistics stay as they
    // were.
    database.Run("INSERT OR IGNORE INTO players (device) VALUES (?)", {deviceId});
    database.Run("INSERT OR REPLACE INTO user_data SELECT id, ?, ? FROM players WHERE device = ?", {key, text, deviceId});
}

// The work is done when the answer is due, so a request that a quit cuts off has changed nothing.
template <class T, class Work>
void LocalBackend::Serve(Reply<T> reply, Work work, bool needsLogin) {
    // Mood and login count as they are when the request is made, not when it is answered.
    const char* refusal = mood == Mood::down ? "the backend is unreachable" : needsLogin && !IsLoggedIn() ? "not logged in" : nullptr;
    AnswerLater(mood, [this, refusal, reply = std::move(reply), work = std::move(work)] {
        if (refusal) return reply({{}, refusal});
        Answer<T> answer;
        try {
            // A DatabaseError has already rolled the work back when it gets here, and the answer
            // then carries the error and no value. The reply runs after the commit.
            answer.value = database.Atomically(work);
        } catch (const DatabaseError& error) {
            answer.error = error.what();
        }
        reply(answer);
    });
}

void LocalBackend::Login(std::string deviceId, Reply<std::string> reply) {
    // Until the new login is answered, other requests are refused, and a failed login leaves
    // nobody logged in.
    player = 0;
    const auto findAccount = [=, this] {
        database.Run("INSERT OR IGNORE INTO players (device) VALUES (?)", {deviceId});
        database.Run("UPDATE players SET country = ?, last_login = ? WHERE device = ?", {CountryOfLocale(), WallClock::UtcNow().ticks, deviceId});
        // The insert above makes sure that there is a row, be the device new or known. Row ids
        // start at 1, which leaves 0 to mean logged out.
        return database.Run("SELECT id FROM players WHERE device = ?", {deviceId}).at(0).at(0).number;
    };
    const auto enter = [=, this](const Answer<int64_t>& account) {
        // Set before the reply, so that the reply can already make requests that need a login.
        player = account.value.value_or(0);
        reply({account.value ? std::optional(PlayerId(player)) : std::nullopt, account.error});
    };
    // Login has to pass while `player` is 0. The type is spelled out because it cannot be deduced
    // from a lambda.
    Serve<int64_t>(enter, findAccount, false);
}

void LocalBackend::GetUserData(Reply<UserData> reply) {
    Serve(std::move(reply), [this] {
        UserData data;
        for (const auto& row : database.Run("SELECT key, value FROM user_data WHERE player = ?", {player})) data[row[0].text] = row[1].text;
        return data;
    });
}

void LocalBackend::UpdateUserData(UserData data, Reply<Done> reply) {
    Serve(std::move(reply), [this, data = std::move(data)] {
        for (const auto& [key, text] : data) {
            database.Run("INSERT OR REPLACE INTO user_data VALUES (?, ?, ?)", {player, key, text});
            for (const Rule& rule : rules) {
                if (rule.userData != key) continue;
                // Parsing does not throw here. A text that is not a JSON object has no such
                // member, so it is stored all the same but feeds no statistic. A number such as
                // 12.5 is passed over too.
                const auto record = nlohmann::json::parse(text, nullptr, false);
                const auto number = record.find(rule.member);
                if (number != record.end() && number->is_number_integer()) Record(rule, number->get<int>());
            }
        }
        return Done{};
    });
}

void LocalBackend::RemoveUserData(std::vector<std::string> keys, Reply<Done> reply) {
    Serve(std::move(reply), [this, keys = std::move(keys)] {
        // A key that is not stored is no error. Statistics once taken from the text remain.
        for (const std::string& key : keys) database.Run("DELETE FROM user_data WHERE player = ? AND key = ?", {player, key});
        return Done{};
    });
}

void LocalBackend::UpdateDisplayName(std::string name, Reply<Done> reply) {
    Serve(std::move(reply), [this, name = std::move(name)] {
        database.Run("UPDATE players SET name = ? WHERE id = ?", {name, player});
        return Done{};
    });
}

void LocalBackend::UpdateStatistics(Statistics statistics, Reply<Done> reply) {
    Serve(std::move(reply), [this, statistics = std::move(statistics)] {
        for (const auto& [name, value] : statistics) {
            for (const Rule& rule : rules) {
                // One upload can feed several rules, and one that no rule names is dropped without
                // an error.
                if (rule.from == name) Record(rule, value);
            }
        }
        return Done{};
    });
}

// The offset goes on the new value before folding. With offset 1, an upload of 4 and 10 already
// kept, Last stores 5, Sum 15 and Max 10. A row from an earlier period is not found, so the fold
// starts afresh and the insert replaces that row.
void LocalBackend::Record(const Rule& rule, int64_t value) {
    const int64_t period = rule.CurrentPeriod();
    const auto earlier = database.Run("SELECT value FROM statistics WHERE player = ? AND name = ? AND period = ?", {player, rule.name, period});
    value += rule.offset;
    if (!earlier.empty()) {
        const int64_t kept = TruncateToInt(double(earlier[0][0].number));
        if (rule.fold == Rule::Fold::Sum) value += kept;
        if (rule.fold == Rule::Fold::Max) value = std::max(value, kept);
    }
    database.Run("INSERT OR REPLACE INTO statistics VALUES (?, ?, ?, ?)", {player, rule.name, period, value});
}

LeaderboardRows LocalBackend::ReadBoard(const std::string& statistic) {
    const Rule* rule = FindBy(rules, &Rule::name, statistic);
    if (!rule) return {};
    LeaderboardRows board;
    const auto entries = database.Run(
        "SELECT id, value, players.name, country, last_login FROM statistics JOIN players ON player = id "
        "WHERE statistics.name = ? AND period = ? ORDER BY value DESC, id",
        {statistic, rule->CurrentPeriod()});
    for (const auto& entry : entries) {
        // The position is the number of rows before this one, so the best is 0. Equal values get
        // different positions, the lower id first.
        LeaderboardRow row{int(board.size()), TruncateToInt(double(entry[1].number)), PlayerId(entry[0].number), entry[2].text, {}, entry[3].text, {entry[4].number}};
        for (const auto& other : database.Run("SELECT name, value FROM statistics WHERE player = ?", {entry[0].number})) {
            row.statistics[other[0].text] = TruncateToInt(double(other[1].number));
        }
        board.push_back(std::move(row));
    }
    return board;
}

void LocalBackend::GetLeaderboard(std::string statistic, int mostRows, Reply<LeaderboardRows> reply) {
    Serve(std::move(reply), [=, this] {
        LeaderboardRows board = ReadBoard(statistic);
        // The minimum keeps a short board from being padded with empty rows.
        board.resize(std::min(board.size(), size_t(mostRows)));
        return board;
    });
}

void LocalBackend::GetOwnLeaderboardRow(std::string statistic, Reply<LeaderboardRows> reply) {
    Serve(std::move(reply), [=, this] {
        LeaderboardRows board = ReadBoard(statistic);
        // Dropping the others after ranking keeps the player's position among all: third place
        // stays 2. A player without an entry gets no rows.
        std::erase_if(board, [this](const LeaderboardRow& row) { return row.playerId != PlayerId(player); });
        return board;
    });
}

void LocalBackend::GetTime(Reply<DateTime> reply) { Serve(std::move(reply), WallClock::UtcNow); }

}  // namespace ferro
