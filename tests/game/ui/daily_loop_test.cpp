/*
 * Checks what depends on the calendar, on waiting or on how much was played: the review request,
 * the free pickups, the daily bonus and the leaderboard. Long waits are skipped with
 * WallClock::Shift, after which a few frames run so that the screen catches up. Levels and battle
 * counts are written straight into Balance() instead of being played for.
 */
#include "engine/os/app.h"
#include "game/ui/social/rate_us.h"
#include "platform/services.h"
#include "support/screens_test.h"

namespace ferro {
namespace {

using DailyLoopTest = ScreensTest;

// The moments run in order against the same rateUs object, so each answer depends on those before
// it. At level 2 it asks at 0, 5 and 20 battles, with 4 and 19 just short of the mark; after three
// requests even 99 battles bring no more.
TEST_F(DailyLoopTest, AReviewIsAskedForThreeTimesAtMostAndEverMoreRarely) {
    Start(R"("lv": 2)");
    EXPECT_FALSE(Core::UI->rateUs->Trigger("too soon after the start"));
    RunSeconds(20);
    const struct {
        int level, battles;
        bool asks;
    } moments[] = {{1, 0, false}, {2, 0, true}, {2, 4, false}, {2, 5, true}, {2, 19, false}, {2, 20, true}, {9, 99, false}};
    for (const auto& moment : moments) {
        Balance().Level = moment.level;
        Balance().Stats().GamesPlayed = moment.battles;
        EXPECT_EQ(Core::UI->rateUs->Trigger("test"), moment.asks) << moment.battles;
    }
    RunSeconds(1);
    EXPECT_EQ(std::ranges::count(logged, "a phone would ask for a review now"), 3);
}

TEST_F(DailyLoopTest, TheThirdFreePickupStartsTheLongWait) {
    Start(R"("lv": 1)");
    const CaseSettings& rules = Core::GameData->CaseSettings;
    for (int pickup = 0; pickup < rules.advHardNumber; ++pickup) {
        WallClock::Shift(rules.advHardPeriod);
        RunSeconds(1);
        Tap("freeHard");
        RunSeconds(3.1f);
        Tap("close");
        RunSeconds(1);
        Back();
    }
    EXPECT_EQ(Balance().HardMoney, rules.advHardNumber * rules.advHardReward.number);
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. The field reads one second less because
    // frames have already run since the last pickup began the wait.
    WallClock::Shift(rules.advHardBigPeriod - 3725);
    RunFrames();
    EXPECT_EQ(Shown("freeHard")->Find("timerField")->Get<Text>()->Value(), "01h 02m 04s");
    WallClock::Shift(3725);
    RunFrames();
    EXPECT_EQ(Balance().Timers().numberOfHardPickups, 0);
}

// Each case gets fresh timers, so none inherits a bonus taken earlier. The dates catch shortcuts:
// comparing the day of the month alone would fail from December 31 to January 1, and would wrongly
// give a bonus when the clock goes back from October 1 to September 30.
TEST_F(DailyLoopTest, TheBonusIsDueOnlyOnALaterDay) {
    const auto day = [](const char* date) { return DateTime::Parse(std::string(date) + "T12:00:00Z").value(); };
    const struct {
        const char *taken, *now;
        bool due;
    } cases[] = {{"2026-03-05", "2026-03-05", false}, {"2026-04-09", "2026-04-10", true}, {"2026-12-31", "2027-01-01", true},
                 {"2027-01-01", "2026-12-31", false}, {"2026-10-01", "2026-09-30", false}};
    // Timers that have no bonus taken yet are due at once.
    EXPECT_TRUE(PlayerTimers().IsDailyRewardDue(day("2026-01-01")));
    for (const auto& c : cases) {
        PlayerTimers timers;
        timers.OnDailyRewardTaken(day(c.taken));
        EXPECT_EQ(timers.IsDailyRewardDue(day(c.now)), c.due) << c.taken << " " << c.now;
    }
}

TEST_F(DailyLoopTest, APlayerOutsideTheTopGetsARowAfterIt) {
    Start(R"("lv": 1)");
    // Statistics go to whoever is logged in, so the login is given time to finish before they are
    // sent.
    const auto upload = [&](const std::string& device, Backend::Statistics statistics) {
        services.backend.Login(device, [](const auto&) {});
        RunSeconds(0.1f);
        services.backend.UpdateStatistics(std::move(statistics), [](const auto&) {});
        RunSeconds(0.1f);
    };
    const auto finish = [&](const std::string& device, int kills) { upload(device, {{"Weapon", 404}, {"Kills", kills}, {"KillsWeekly", kills}}); };
    for (int rival = 0; rival < 25; ++rival) finish(std::to_string(rival), 1000 + rival);
    // A profile without the board's own statistic has no value to show.
    upload("odd", {{"KillsWeekly", 5000}});
    // The player uploads last, which leaves their own device logged in when the board opens.
    finish(Services::deviceId, 7);
    Tap("btnLeaderboards");
    RunSeconds(1);
    const auto row = [&](size_t i) { return Shown("container")->Find("content")->Children()[i]; };
    EXPECT_EQ(row(0)->Find("rankField")->Get<Text>()->Value(), "");
    EXPECT_EQ(row(1)->Find("rankField")->Get<Text>()->Value(), "1 024");
    EXPECT_FALSE(row(19)->Find("myBg")->ActiveSelf());
    EXPECT_TRUE(row(20)->ActiveSelf() && row(20)->Find("myBg")->ActiveSelf());
    // 25 rivals and the odd profile are ahead, so the player is 27th although the row is the 21st.
    EXPECT_EQ(row(20)->Find("placeField")->Get<Text>()->Value(), "#27");
    EXPECT_EQ(row(20)->Find("weaponImage")->Get<Image>()->Sprite(), Core::WeaponsData->GetView(1).icon);
}

}  // namespace

}  // namespace ferro
