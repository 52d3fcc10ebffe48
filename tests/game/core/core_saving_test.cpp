/*
 * Counts log lines to find out when a changed profile is saved. Outside a match, a save waits
 * until changes have paused; in a match it waits until the match is gone.
 */
#include "game/services/auth_manager.h"
#include "support/battle_test.h"
#include "support/tables_test.h"

namespace ferro {
namespace {

// Each save says once whether it uploads, and why not.
int SavesIn(const std::vector<std::string>& logged) {
    return int(std::ranges::count_if(logged, [](const std::string& line) {
        return line.starts_with("You are trying to save user data without user login") ||
               line.starts_with("Save data after");
    }));
}

class SaveTimerTest : public TablesTest {
protected:
    SaveTimerTest() {
        Core::Auth = Core::CreateInstance<AuthManager>();
        Core::Instance->WatchProfile();
        Core::Instance->StartSaveTimer();
    }
};

TEST_F(SaveTimerTest, ABurstOfChangesIsSavedOnceAQuarterSecondAfterTheLast) {
    // The changes come 0.2 seconds apart, so each restarts the quarter second before it is over.
    // The last wait reaches 0.2 and then 0.3 seconds, and the save falls between them.
    for (int change = 0; change < 3; ++change) {
        Player().AddMoney(MoneyType::Soft, 1, "test", "test");
        RunSeconds(0.2f);
    }
    EXPECT_EQ(SavesIn(logged), 0);
    RunSeconds(0.1f);
    EXPECT_EQ(SavesIn(logged), 1);
    RunSeconds(1);
    EXPECT_EQ(SavesIn(logged), 1);
    // Loading after a restart shows that the save reached storage.
    Restart();
    RunToEnd(Player().LoadLocal());
    EXPECT_EQ(Balance().SoftMoney, 3) << "the last change is in it";
}

using MatchSavingTest = BattleTest;

TEST_F(MatchSavingTest, AChangeInAMatchIsSavedOnTheFirstFrameAfterIt) {
    EnterArena();
    // Entering the arena may save too, so later counts are compared with this one.
    const int before = SavesIn(logged);
    Core::Player->AddMoney(MoneyType::Soft, 7, "test", "test");
    RunSeconds(2);
    EXPECT_EQ(SavesIn(logged), before);
    Me().Suicide();
    while (GameCore::IsHere()) {
        EXPECT_EQ(SavesIn(logged), before) << "no save while the match is loaded";
        RunFrames(1);
    }
    RunFrames(1);
    EXPECT_EQ(SavesIn(logged), before + 1);
}

}  // namespace
}  // namespace ferro
