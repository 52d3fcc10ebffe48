/*
 * Takes ads, purchases, offers and the event journal through a player's visits, with test services
 * whose mood sets how they answer. The fixture starts the managers in a fixed order: sign-in, ads,
 * then the store. NextStart closes the game, loads the local save and starts them again, which
 * lets the purchase tests follow two files that have to agree: the store keeps its transactions,
 * and the save keeps the balance and the ids already granted. What was reported is read back from
 * the journal as text.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/os/app.h"
#include "engine/os/files.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/controls.h"
#include "game/monetization/ads_manager.h"
#include "game/monetization/app_store.h"
#include "game/services/analytics.h"
#include "game/services/auth_manager.h"
#include "platform/database.h"
#include "support/tables_test.h"

namespace ferro {
namespace {

using ::testing::HasSubstr;
using ::testing::SizeIs;

class MonetizationTest : public TablesTest {
protected:
    MonetizationTest() { StartManagers(); }

    void StartManagers() {
        Core::Auth = Core::CreateInstance<AuthManager>();
        Core::PeriodicAds = Core::CreateInstance<PeriodicAds>();
        Core::Ads = Core::CreateInstance<AdsManager>();
        Core::Ads->Init();
        Core::Ads->StartAdsLoading();
        Core::Store = Core::CreateInstance<AppStore>();
        Core::Store->Init();
        // The ads and the store take time to answer, so the tests begin once they have had it.
        RunSeconds(1.5f);
    }
    // `meanwhile` runs while the game is closed.
    void NextStart(const std::function<void()>& meanwhile = {}) {
        Restart();
        if (meanwhile) meanwhile();
        // The save is loaded before the store starts, because unfinished purchases come again at
        // the start and have to meet the list of grants that the save holds.
        RunToEnd(Player().LoadLocal());
        StartManagers();
    }
    static void Tap(std::string_view button) { Scenes::FindByName(button)->Get<Button>()->Click(); }
    // The answer is the name of the button to tap in the store's window, so "cancel" plays a
    // player who backs out.
    void Buy(const std::string& id, std::string_view answer = "buy") {
        Core::Store->BuyProductID("ferro." + id);
        Tap(answer);
        RunSeconds(0.1f);
    }
    std::string StoreFile() const { return options.dataFolder + "/store.sqlite"; }
    static std::vector<std::string> TransactionIds() {
        std::vector<std::string> ids;
        for (const auto& row : Database("store.sqlite", "").Run("SELECT id FROM transactions")) {
            ids.push_back(row[0].text);
        }
        return ids;
    }
    std::string Journal() { return Files::Read(options.dataFolder + "/analytics.jsonl").value_or(""); }
};

TEST_F(MonetizationTest, OnlyAnAdWatchedThroughPays) {
    Balance().Level = 4;
    // Closed after 2.5 s the ad pays nothing, closed after 3.1 s it pays. The dismissal is
    // reported both times, and ahead of the reward.
    for (const auto& [seconds, expected] : {std::pair(2.5f, "dismissed "), std::pair(3.1f, "dismissed rewarded ")}) {
        std::string calls;
        Core::Ads->ShowRewarded([&] { calls += "rewarded "; }, [&] { calls += "dismissed "; }, AdsPlacement::rewarded,
                                "portal");
        RunSeconds(seconds);
        Tap("close");
        RunSeconds(0.5f);
        EXPECT_EQ(calls, expected);
    }
    EXPECT_EQ(Balance().RewardAds, 1);
    EXPECT_THAT(Journal(), HasSubstr(R"({"sink":"attribution","event":"ad_watched","params":{}})"));
    EXPECT_THAT(Journal(),
                HasSubstr(R"({"sink":"analytics","event":"video_ads_watch","params":{"ad_type":"rewarded",)"
                          R"("placement":"portal","connection":1,"account_level":4,"ab_group":"release"}})"));
}

TEST_F(MonetizationTest, AdsComeBackWhenTheNetworkDoes) {
    Restart();
    // The network has to be down before the managers start, or they would already have loaded
    // their ads.
    services->ads.mood = Mood::down;
    StartManagers();
    EXPECT_TRUE(Core::Ads->initialized);
    EXPECT_EQ(Core::Ads->ConnectionState, 0);
    int over = 0;
    Core::Ads->onInterstialCanceled.Subscribe(this, [&] { ++over; });
    Core::Ads->ShowInterstitial();
    // An interstitial that cannot be shown must report its end at once, before another frame runs,
    // so that whoever waits for it can go on.
    EXPECT_EQ(over, 1);
    services->ads.mood = Mood::ok;
    // Nothing here asks for the ads again: the manager has to retry by itself within this time.
    RunSeconds(3.2f);
    EXPECT_TRUE(Core::Ads->IsVideoReady(AdsPlacement::rewarded) && Core::Ads->IsVideoReady(AdsPlacement::periodic));
}

TEST_F(MonetizationTest, InterstitialsKeepTheirDistance) {
    PeriodicAds& periodic = *Core::PeriodicAds;
    // After a whole minute the refusal can only be due to the level, as the next trigger shows by
    // succeeding without further wait.
    RunSeconds(60);
    EXPECT_FALSE(periodic.Trigger()) << "never on the first level";
    Balance().Level = 1;
    ASSERT_TRUE(periodic.Trigger());
    RunSeconds(4);
    Tap("close");
    RunSeconds(55);
    EXPECT_FALSE(periodic.Trigger());
    EXPECT_EQ(Balance().RewardAds, 0);
    // The refusal above came 59 s after the ad began. These 2 s carry the clock to 61, so the
    // refusal at the end is due to the purchase and not to the distance.
    RunSeconds(2);
    Buy("respawn");
    EXPECT_FALSE(Balance().NoAds2);
    Buy("gems1");
    EXPECT_FALSE(periodic.Trigger()) << "any other purchase ends them";
}

TEST_F(MonetizationTest, PacksAreGrantedEveryTimeAndOffersOnce) {
    EXPECT_EQ(Core::Store->GetPrice("ferro.gems1"), "$0.99");
    EXPECT_EQ(Core::Store->GetPrice("unknown"), "-");
    Buy("gems1", "cancel");
    EXPECT_EQ(Balance().HardMoney, 0);
    for (const char* id : {"gems1", "gems1", "starterpack1", "starterpack1", "noads", "noads"}) Buy(id);
    // Two packs of gems give 30 each, the starter pack gives its 50 once, and noads gives its 30
    // once: 140 in all.
    EXPECT_EQ(Balance().HardMoney, 30 + 30 + 50 + 30);
    EXPECT_THAT(
        Journal(),
        HasSubstr(R"("event":"payment_succeed","params":{"inapp_id":"ferro.gems1","currency":"USD","price":0.99,)"));
    NextStart();
    EXPECT_EQ(Balance().HardMoney, 140) << "saved, and nothing is granted again";
}

TEST_F(MonetizationTest, APurchaseComesAgainUntilItsGrantIsSaved) {
    // A slow store has not finished the purchase by the time the game closes, so it has to come
    // again at the next start.
    services->store.mood = Mood::slow;
    Buy("hero_ferrox");
    NextStart();
    EXPECT_TRUE(Player().HasSkin(20));

    const std::string obstacle = options.dataFolder + "/.zudazo.tmp";
    Player().WaitForLocalSave();
    // A directory under the name of the save's temporary file makes the save fail, so the grant is
    // not recorded and the store must keep the purchase. The wait above lets an earlier save
    // finish with that name first.
    std::filesystem::create_directory(obstacle);
    Buy("gems1");
    EXPECT_FALSE(TakeErrors().empty());
    std::filesystem::remove(obstacle);
    // The first start must grant the 30 gems and the second must not add another 30.
    for (int start = 0; start < 2; ++start) {
        NextStart();
        EXPECT_EQ(Balance().HardMoney, 30);
    }
}

// The state that a kill leaves between the grant's save and the store's hearing of it: the store still holds the
// purchase, and the save file holds its grant.
TEST_F(MonetizationTest, APurchaseWhoseGrantWasSavedIsNotGrantedAgain) {
    services->store.mood = Mood::slow;
    Buy("gems1");
    Balance().HardMoney = 30;
    // The ids come from the store's own file, so both sides speak of the same transaction. Under
    // another id the purchase would count as new and bring the balance to 60.
    Player().grantedPurchases = TransactionIds();
    ASSERT_THAT(Player().grantedPurchases, SizeIs(1));
    Player().SaveLocal();
    for (int start = 0; start < 2; ++start) {
        NextStart();
        EXPECT_EQ(Balance().HardMoney, 30);
    }
    EXPECT_TRUE(Player().grantedPurchases.empty()) << "forgotten once the store has heard of it";
    Buy("gems1");
    NextStart();
    EXPECT_EQ(Balance().HardMoney, 60) << "a later purchase is still granted";
}

// The store's file is lost, while the save file still lists grants that were not yet finished.
TEST_F(MonetizationTest, NoPurchaseTakesTheIdOfAnEarlierGrant) {
    // A new store file that simply counted from 1 would give the next purchase an id that both
    // lists hold, and its gems would be withheld as already granted.
    const std::vector<std::string> grants[] = {{"1"}, {"1", "2", "3"}};
    for (const auto& granted : grants) {
        Balance().HardMoney = 0;
        Player().grantedPurchases = granted;
        Player().SaveLocal();
        NextStart([&] { std::filesystem::remove(StoreFile()); });
        Buy("gems1");
        EXPECT_EQ(Balance().HardMoney, 30) << granted.size() << " grants listed";
    }
}

// A purchase that a store file of the old kind kept under its row number is still known by it.
TEST_F(MonetizationTest, APurchaseKeptByItsRowNumberIsFinishedAsBefore) {
    Player().grantedPurchases = {"1"};
    Balance().HardMoney = 30;
    Player().SaveLocal();
    NextStart([&] {
        std::filesystem::remove(StoreFile());
        Database old("store.sqlite",
                     "CREATE TABLE purchases (id INTEGER PRIMARY KEY AUTOINCREMENT, product TEXT NOT NULL, finished "
                     "INTEGER NOT NULL DEFAULT 0)");
        old.Run("INSERT INTO purchases (product) VALUES ('ferro.gems1')");
    });
    RunSeconds(1);
    EXPECT_EQ(Balance().HardMoney, 30) << "granted before the file was read";
    EXPECT_TRUE(Player().grantedPurchases.empty());
    EXPECT_TRUE(Database("store.sqlite", "").Run("SELECT id FROM purchases").empty()) << "finished";
    Buy("gems1");
    EXPECT_EQ(Balance().HardMoney, 60);
}

TEST_F(MonetizationTest, AnOfferRunsFromItsFirstCountdown) {
    const OfferData& starter = *Core::GameSettings->Offers.GetOffer(1);
    const OfferData& smith = *Core::GameSettings->Offers.GetOffer(2);
    EXPECT_FALSE(starter.CanBeShown());
    Balance().Level = 9;
    EXPECT_FALSE(smith.CanBeShown());
    // Level 9 alone does not open this offer; the completed arena does.
    Player().CompleteArana(113);
    EXPECT_TRUE(smith.CanBeShown());

    // A long time passes before the countdown is first asked for, and it must cost the offer
    // nothing: the timer begins with GetTimeLeft(true).
    WallClock::Shift(1e6);
    smith.GetTimeLeft(true);
    WallClock::Shift(double(smith.secondsTimer) - 1);
    // The clock stands one second short of the offer's timer, so exactly one second's worth of
    // ticks is left.
    EXPECT_EQ(smith.GetTimeLeft(false), DateTime::kTicksPerSecond);
    WallClock::Shift(1);
    EXPECT_FALSE(smith.CanBeShown());
    // The starter's own countdown was not begun here, so the time gone by has not touched it.
    // Owning the skin ends it.
    EXPECT_TRUE(starter.CanBeShown());
    Player().UnlockSkin(9, "test");
    EXPECT_FALSE(starter.CanBeShown());
}

TEST_F(MonetizationTest, TheJournalStaysBoundedAndWhole) {
    // These lines come to about 3 MB. The journal has to stay within its limit, still begin at the
    // start of a line and keep the newest event.
    for (int i = 0; i < 3000; ++i) Analytics::TutorialStepEvent(std::string(1000, 'x') + std::to_string(i));
    EXPECT_LE(Journal().size(), AnalyticsJournal::kMostBytes);
    EXPECT_TRUE(Journal().starts_with("{\"sink\""));
    EXPECT_THAT(Journal(), HasSubstr("x2999"));
}

// A limit on the file size tears a write as a full disk does: what fits is written, and the rest fails.
TEST_F(MonetizationTest, AJournalLineThatDoesNotFitIsLeftOutWhole) {
    Analytics::TutorialStepEvent("first");
    const std::string before = Journal();
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Leaves room for 40 more bytes, less than one of the lines below needs, so each write is torn
    // partway.
    const rlimit full{before.size() + 40, limit.rlim_max};
    // Writing past the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored the write fails with an error instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    for (int i = 0; i < 3; ++i) Analytics::TutorialStepEvent(std::string(200, 'x'));
    // The limit holds for all files the process writes, so it is lifted again before the test goes
    // on.
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(Journal(), before);
    EXPECT_THAT(TakeErrors(), SizeIs(1)) << "logged once, not for every line";

    Analytics::TutorialStepEvent("after");
    std::istringstream lines(Journal());
    int count = 0;
    // Each line is parsed by itself, so the remains of a torn write stuck to the next event would
    // be found.
    for (std::string line; std::getline(lines, line); ++count) EXPECT_TRUE(nlohmann::json::accept(line)) << line;
    EXPECT_EQ(count, 2);
    EXPECT_THAT(Journal(), HasSubstr("after"));
}

}  // namespace

}  // namespace ferro
