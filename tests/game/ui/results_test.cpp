/*
 * Drives the screens that follow a run from the outside, by tapping named buttons and reading text
 * fields, balances and the saved profile. Start takes a piece of profile JSON, EndRun fills
 * GameCore's static fields in place of a real match and opens the results, and CloseExpPopup
 * clears the popups that cover them. EndRun writes through Core::GameData and Core::UI, so Start
 * has to come first.
 */
#include "game/combat/character/character_stats.h"
#include "game/match/game_core.h"
#include "game/match/game_modes.h"
#include "game/ui/equipment/equip_tutorial.h"
#include "game/ui/popups/ui_reward_popup.h"
#include "game/ui/results/ui_level_up.h"
#include "support/screens_test.h"

namespace ferro {
namespace {

class ResultsTest : public ScreensTest {
protected:
    // Worth 100 + 3 * 8 + 2 * 10 + 64 / 4 = 160 experience and 240 coins.
    static void EndRun() {
        GameCore::LastGameMode = GameMode::Arena;
        GameCore::CurrentArenaData = &Core::GameData->Worlds.leagues[0].worlds[0].arenas[1];
        GameCore::MinePlayerStats = std::make_shared<CharacterStats>();
        // The fraction is dropped: 64 whole seconds show as 01:04 and bring 64 * 0.25 = 16
        // experience.
        GameCore::MinePlayerStats->GameTime = 64.9f;
        GameCore::MinePlayerStats->Kills = 3;
        GameCore::MinePlayerStats->Level = 2;
        GameCore::EarnedPortalCrystals = 5;
        GameModeArena::WorldUnlocked = 0;
        // Set by hand so that the expected sums don't hang on the loaded tables: 160 experience *
        // 1.5 makes 240 coins.
        Core::GameData->GameReward = {
            .expToSoftFactor = 1.5f, .baseExpReward = 100, .killsFactor = 8, .levelFactor = 10, .timeFactor = 0.25f};
        Core::UI->SetState(UIState::GameRewards);
    }
    void CloseExpPopup() {
        // The experience popup ignores its button while its bar still fills, so time has to pass
        // before the taps. A reward popup comes only after some runs and has to be closed first.
        RunSeconds(2);
        if (Core::UI->rewardPopup->Active) Tap("okBtn");
        Tap("okButton");
    }
};

TEST_F(ResultsTest, PaysOnceAndTheAdAddsTheDifference) {
    Start(R"("lv": 20)");
    EndRun();
    RunSeconds(0.5f);
    // Entering the state a second time must not pay again: the balance is still 240 below, not
    // 480.
    Core::UI->SetState(UIState::GameRewards);
    EXPECT_EQ(TextOf("timeValueField"), "01:04");
    EXPECT_FALSE(Shown("btnHome"));
    CloseExpPopup();
    EXPECT_EQ(Balance().SoftMoney, 240);

    Tap("btnWatchAds");
    RunSeconds(4);
    Tap("close");
    CloseExpPopup();
    EXPECT_FALSE(Shown("btnWatchAds"));
    EXPECT_EQ(TextOf("softRewardField"), "480");
    const auto saved = Saved();
    EXPECT_EQ(saved->Balance().SoftMoney, 480);
    EXPECT_EQ(saved->Balance().Exp, 320);
    EXPECT_EQ(saved->Balance().PortalCrystals, 10);

    Tap("btnRestart");
    // The run was in arenas[1], yet the restart is expected to pick arenas[0] for this profile.
    EXPECT_EQ(GameCore::CurrentArenaData, &Core::GameData->Worlds.leagues[0].worlds[0].arenas[0]);
    EXPECT_TRUE(RunUntil([] { return Core::UI->State() == UIState::Game; }));
}

TEST_F(ResultsTest, EveryFifthLevelGivesAGoldKeyAndLeadsToItsChest) {
    Start(R"("lv": 3)");
    // One point short of the threshold, so the run's 160 points are sure to cross it.
    Balance().Exp = Core::GameData->Levels.GetExpForLevel(4) - 1;
    EndRun();
    CloseExpPopup();
    EXPECT_EQ(Balance().Key2, 1);
    Tap("btnOpenChestHard");
    Tap("openBtn");
    EXPECT_EQ(Balance().Key2, 0);
}

TEST_F(ResultsTest, RestartAfterACompletedLeagueOpensTheWorldList) {
    Start(R"("lv": 20, "l": 1)");
    EndRun();
    CloseExpPopup();
    Tap("btnRestart");
    EXPECT_EQ(Core::UI->State(), UIState::GameWorlds);
}

TEST_F(ResultsTest, TheExperiencePopupWaitsForItsBarButNotForAGainOfNothing) {
    Start(R"("lv": 1)");
    // The third argument is the gain: with 5 the early tap is ignored, with 0 there is nothing to
    // wait for and the same tap closes the popup.
    Core::UI->exp->Show(1, 10, 5, 100);
    Tap("okButton");
    EXPECT_TRUE(Core::UI->exp->Active);
    Core::UI->exp->Show(1, 10, 0, 100);
    Tap("okButton");
    EXPECT_FALSE(Core::UI->exp->Active);
}

TEST_F(ResultsTest, RewardsThatWaitComeNewestFirst) {
    Start(R"("lv": 1)");
    for (const int number : {1, 2, 3}) Core::UI->rewardPopup->Show(Reward(RewardType::MoneySoft, number));
    // The first reward is on screen at once and stays there; 2 and 3 queue up behind it and come
    // out last in, first out.
    for (const char* number : {"1", "3", "2"}) {
        EXPECT_EQ(TextOf("numberField"), number);
        Tap("okBtn");
    }
    EXPECT_FALSE(Core::UI->rewardPopup->Active);
}

TEST_F(ResultsTest, BackingOutOfTheEquipmentTutorialLeadsIntoItAgain) {
    Start(R"("lv": 0)");
    EndRun();
    CloseExpPopup();
    Tap("btnHome");
    Tap("btnPlay");
    // Play keeps the player in the lobby until the tutorial is done; the same button opens the
    // world list at the end.
    EXPECT_EQ(Core::UI->State(), UIState::Lobby);
    Tap("btnShop");
    Back();
    EXPECT_TRUE(Shown("shopTutorialHand") && Shown("tutorialOverlay"));
    Tap("btnShop");
    Tap("chest1");
    EXPECT_FALSE(Shown("closeBtn"));
    Tap("openBtn");
    Tap("okBtn");
    Back();
    Tap("weaponItem");
    Back();
    EXPECT_TRUE(Shown("equipTutorialHand"));
    Tap("weaponItem");
    Tap("itemTemplate", 1);
    EXPECT_FALSE(Core::UI->EquipTutorial->IsActive);
    Back();
    Tap("btnPlay");
    EXPECT_EQ(Core::UI->State(), UIState::GameWorlds);
}

}  // namespace
}  // namespace ferro
