/*
 * Runs login, cloud saves, player names and leaderboards against the test backend, whose mood can
 * be set to ok, slow or down. Requests answer through callbacks, so the helpers keep the game
 * running until a reply is there. LogIn builds new managers each time, which makes a second login
 * within a test behave like a new session on the same profile. The tests then compare what the
 * backend stores with what the profile holds.
 */
#include <gmock/gmock.h>

#include "engine/os/app.h"
#include "engine/os/files.h"
#include "engine/os/prefs_store.h"
#include "game/services/auth_manager.h"
#include "game/services/leaderboards_manager.h"
#include "support/tables_test.h"

namespace ferro {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

class BackendTest : public TablesTest {
protected:
    bool LogIn() {
        Core::Auth = Core::CreateInstance<AuthManager>();
        Core::Leaderboards = Core::CreateInstance<LeaderboardsManager>();
        std::optional<bool> outcome;
        // The subscription comes before Authenticate, so that the outcome cannot be missed.
        Core::Auth->OnAuthComplete.Subscribe(this, [&](bool success) { outcome = success; });
        Core::Auth->Authenticate();
        EXPECT_TRUE(RunUntil([&] { return outcome.has_value(); }));
        return outcome.value_or(false);
    }
    // Sends a request and waits for its value.
    template <class T>
    T Ask(const std::function<void(Reply<T>)>& request) {
        std::optional<Answer<T>> answer;
        request([&](const Answer<T>& given) { answer = given; });
        RunUntil([&] { return answer.has_value(); });
        // Both optionals are opened with value(), so a reply that never came or that carries no
        // value throws here instead of passing as an empty result.
        return answer.value().value.value();
    }
    Backend::UserData Cloud() {
        return Ask<Backend::UserData>([&](auto reply) { services->backend.GetUserData(reply); });
    }
    // The records are written straight to the backend, past the upload rules of AuthManager.
    // Restart then ends that session, leaving the next LogIn to meet the cloud copy.
    void StartAgainWithCloud(const Backend::UserData& data) {
        ASSERT_TRUE(LogIn());
        Ask<Done>([&](auto reply) { services->backend.UpdateUserData(data, reply); });
        Restart();
    }
    std::vector<int> Values(Board board) {
        std::vector<int> values;
        for (const auto& row : Ask<LeaderboardRows>([&](auto reply) { LeaderboardsManager::LoadTop(board, reply); })) values.push_back(row.value);
        return values;
    }
    void SaveWithGateOpen() {
        // Clearing the time of the last upload lifts the two-day wait, so that the save goes out
        // at once.
        Core::Auth->lastSaveDataOnServer.Set(0);
        Core::Auth->SavePlayerData();
    }
};

TEST_F(BackendTest, OnlyANewerCloudCopyWins) {
    StartAgainWithCloud({{"Balance", R"({"v":10,"sm":77})"}, {"PlayerName", "Cloud"}, {"Equipment", R"({"w":1,"d":[[1,9,0,0]]})"}});
    // Equal versions come first, since a winning cloud copy would replace the local profile. At 10
    // against 10 the local side wins, at 9 the cloud does, and either way the login ends at 11.
    // The first login must leave the cloud's 77 coins in place for the second.
    for (const int localVersion : {10, 9}) {
        Balance().version = localVersion;
        ASSERT_TRUE(LogIn());
        const bool cloudWins = localVersion < 10;
        EXPECT_EQ(Player().Version(), 11);
        EXPECT_EQ(Balance().SoftMoney, cloudWins ? 77 : 0);
        EXPECT_EQ(Player().PlayerName == "Cloud", cloudWins);
        EXPECT_EQ(Player().CurrentWeapon(), cloudWins ? 9 : 1);
    }
}

TEST_F(BackendTest, TheStartingHeroIsOwnedWhateverTheCloudCopyLists) {
    for (const char* owned : {"[]", "[7]"}) {
        // fmt turns the doubled braces into single ones, so the first record reads
        // {"v":10,"ss":[]}.
        StartAgainWithCloud({{"Balance", fmt::format(R"({{"v":10,"ss":{}}})", owned)}});
        ASSERT_TRUE(LogIn());
        EXPECT_TRUE(Player().HasSkin(PlayerBalance::kStartingHero)) << owned;
        EXPECT_EQ(Player().CurrentSkin(), PlayerBalance::kStartingHero) << owned;
    }
}

// A cloud copy with a record that does not read counts as version 0, so the local profile wins. Its records are kept
// beside it, and uploads go on.
TEST_F(BackendTest, ADamagedCloudCopyIsKeptAsideAndUploadsGoOn) {
    const Backend::UserData damaged = {{"Balance", R"({"v":10,"sm":77})"}, {"Equipment", "{oops"}, {"PlayerName", "Cloud"}};
    StartAgainWithCloud(damaged);
    EXPECT_TRUE(LogIn());
    EXPECT_EQ(Player().Version(), 1);
    // The Balance record reads well by itself, but one bad record rejects the whole copy, so
    // neither its 77 coins nor its name is taken.
    EXPECT_EQ(Balance().SoftMoney, 0);
    EXPECT_NE(Player().PlayerName, "Cloud");
    RunSeconds(0.2f);  // the copy reaches the backend
    SaveWithGateOpen();
    Backend::UserData cloud = Cloud();
    EXPECT_EQ(cloud["Balance.damaged"], damaged.at("Balance"));
    EXPECT_EQ(cloud["Equipment.damaged"], damaged.at("Equipment"));
    EXPECT_THAT(cloud["Balance"], HasSubstr(R"("sm":0,)")) << "both records are replaced by the local ones";
    EXPECT_THAT(cloud["Equipment"], HasSubstr(R"("w":)"));
    // The cloud records are sound by now, and this login must not write them over the copies set
    // aside earlier.
    ASSERT_TRUE(LogIn());
    EXPECT_EQ(Cloud()["Balance.damaged"], damaged.at("Balance")) << "and the copy beside them stays";
}

TEST_F(BackendTest, UploadsWaitTwoDaysAndFailedOnesAreMadeUpFor) {
    ASSERT_TRUE(LogIn());
    Player().AddExp(200);
    Core::Auth->SavePlayerData();
    WallClock::Shift(30.5 * 3600);
    Core::Auth->SavePlayerData();
    // 30.5 of 48 hours have passed, and the remaining 17.5 are logged as whole hours.
    EXPECT_THAT(logged, ::testing::Contains("Save data after 17 hours"));
    EXPECT_THAT(Cloud(), IsEmpty());

    // This completes the 48 hours, so the next save is tried, and it meets a backend that is down.
    WallClock::Shift(17.5 * 3600);
    services->backend.mood = Mood::down;
    Core::Auth->SavePlayerData();
    EXPECT_TRUE(Core::Instance->savePlayerDataInProgress);
    // Marks a save asked for while another is on its way. The failure has to end the first without
    // forgetting the second.
    Core::Instance->savePlayerDataRequest = true;
    RunSeconds(0.2f);
    EXPECT_FALSE(Core::Instance->savePlayerDataInProgress);
    EXPECT_TRUE(Core::Instance->savePlayerDataRequest);
    EXPECT_THAT(TakeErrors(), Not(IsEmpty()));

    services->backend.mood = Mood::ok;
    Core::Auth->SavePlayerData();
    // A failed attempt also starts the two-day wait anew, so a plain save sends nothing yet.
    EXPECT_THAT(Cloud(), IsEmpty()) << "the failed attempt's stamp stays";
    SaveWithGateOpen();
    EXPECT_THAT(Cloud()["Balance"], HasSubstr(R"("lv":1,)"));
    // The board shows the level one higher than the profile stores it: lv 1 appears as 2.
    EXPECT_THAT(Values(Board::PlayerLevel), ElementsAre(2));
}

TEST_F(BackendTest, NamesAreBroughtIntoShapeAndSentUntilTheyArrive) {
    ASSERT_TRUE(LogIn());
    const std::string letters(23, 'a');
    // Names have 5 to 24 units, counted as in UTF-16. Two letters get three x; after 23 letters
    // one я still fits, but the emoji needs two units and is dropped whole rather than cut in
    // half. Quotes and semicolons must arrive as typed.
    const std::pair<std::string, std::string> cases[] = {
        {"яя", "яяxxx"}, {letters + "яя", letters + "я"}, {letters + "😀", letters}, {"'); DROP TABLE players;", "'); DROP TABLE players;"}};
    for (const auto& [typed, kept] : cases) {
        Player().PlayerName = typed;
        Core::Auth->UpdatePlayerName();
        EXPECT_EQ(Cloud()["PlayerName"], kept);
    }
    services->backend.mood = Mood::down;
    Player().PlayerName = "Retry";
    Core::Auth->UpdatePlayerName();
    RunSeconds(0.2f);
    EXPECT_THAT(TakeErrors(), Not(IsEmpty()));
    services->backend.mood = Mood::ok;
    // The name has not changed since the failed attempt, yet it must be sent again; only one that
    // arrived may count as sent.
    Core::Auth->UpdatePlayerName();
    EXPECT_EQ(Cloud()["PlayerName"], "Retry");
}

TEST_F(BackendTest, EveryKillIsUploadedOnce) {
    ASSERT_TRUE(LogIn());
    LeaderboardsManager& boards = *Core::Leaderboards;
    int callbacks = 0;
    const auto force = [&] { boards.SaveStatistic([&] { ++callbacks; }, true); };
    boards.UpdateBattleStatistics(7);
    services->backend.mood = Mood::down;
    force();
    RunSeconds(0.2f);
    EXPECT_THAT(TakeErrors(), Not(IsEmpty()));

    // The 7 kills are still owed after the failure. While they travel slowly, 3 more come in:
    // clearing all counters on arrival would lose those, and sending the 7 again would give 17.
    services->backend.mood = Mood::slow;
    force();
    boards.UpdateBattleStatistics(3);
    force();
    force();
    RunSeconds(12);
    // Each forced save gets its callback, also the one that failed and those made during an
    // upload.
    EXPECT_EQ(callbacks, 4);
    EXPECT_THAT(Values(Board::Kills), ElementsAre(10));
    EXPECT_THAT(Values(Board::MaxKills), ElementsAre(7));
    EXPECT_EQ(PrefsStore::GetInt("stat_gamesplayed"), 0);
}

TEST_F(BackendTest, BattlesGoUpInBatchesAndBoardsStartOverEachPeriod) {
    ASSERT_TRUE(LogIn());
    for (int battle = 0; battle < 20; ++battle) Core::Leaderboards->UpdateBattleStatistics(1);
    // Twenty battles are only collected; the 21st sends them all in one go.
    EXPECT_THAT(Values(Board::Kills), IsEmpty());
    Core::Leaderboards->UpdateBattleStatistics(1);
    EXPECT_THAT(Values(Board::KillsDaily), ElementsAre(21));
    // The shifts add up: one day empties the daily board, and three more reach Monday and empty
    // the weekly one. The overall board keeps its 21 kills.
    WallClock::Shift(24 * 3600);
    EXPECT_THAT(Values(Board::KillsDaily), IsEmpty());
    EXPECT_THAT(Values(Board::KillsWeekly), ElementsAre(21));
    WallClock::Shift(3 * 24 * 3600);  // Monday
    EXPECT_THAT(Values(Board::KillsWeekly), IsEmpty());
    EXPECT_THAT(Values(Board::Kills), ElementsAre(21));
    EXPECT_THAT(Values(Board::BestScore), IsEmpty());
}

TEST_F(BackendTest, ADamagedDatabaseIsSetAside) {
    // 4096 x characters are no SQLite database. The file is there before login, which has to move
    // it aside and go on with a new one.
    Files::Write(options.dataFolder + "/backend.sqlite", std::string(4096, 'x'));
    EXPECT_TRUE(LogIn());
    EXPECT_TRUE(Files::Exists(options.dataFolder + "/backend.sqlite.damaged-1"));
}

}  // namespace

}  // namespace ferro
