/*
 * Checks which shared parts of the interface, such as the money bar, back button and player level,
 * go with which UI state. Both tests start the game once and walk through the states with
 * SetState, running a frame after each change before they read the Active flags. The objects stay
 * the same throughout, so each step also shows that what the previous state left on is switched
 * off again.
 */
#include "game/ui/ui_core.h"
#include "game/match/game_core.h"
#include "game/ui/frame_widgets.h"
#include "game/ui/lobby/top_bar.h"
#include "game/ui/results/ui_game_rewards_arena.h"
#include "support/screens_test.h"

namespace ferro {
namespace {

using UICoreTest = ScreensTest;

TEST_F(UICoreTest, EachStateHasItsMoneyBarAndBackButton) {
    using enum UIState;
    Start(R"("lv": 3)");
    // GameRewards is left out because what it shows also depends on the last game mode; it has its
    // own test below.
    const struct {
        UIState state;
        bool money, back;
    } cases[] = {
        {Loading, false, false},      {Lobby, true, false},
        {BankSoft, true, true},       {BankHard, true, true},
        {Leaderboards, false, true},  {Player, false, true},
        {Quests, true, true},         {Settings, false, true},
        {Disconnected, false, false}, {ConnectingToGame, false, true},
        {GameSettings, false, true},  {BankFreeItems, true, true},
        {GameModes, false, true},     {Weapons, true, true},
        {Skins, true, true},          {Info, false, true},
        {BossFightMenu, false, true}, {GameWorlds, true, true},
        {BankEnergy, true, true},     {Bank, true, true},
        {TrophyRoad, true, true},     {Spellbook, true, true},
        {Portal, true, true},
    };
    UICore& ui = *Core::UI;
    for (const auto& c : cases) {
        ui.SetState(c.state);
        RunFrames(1);
        EXPECT_EQ(ui.moneyButtons->Active, c.money) << EnumName(c.state);
        EXPECT_EQ(ui.back->Active, c.back) << EnumName(c.state);
        // The level badge needs no column of its own, as the lobby is the one state here that
        // shows it.
        EXPECT_EQ(ui.playerLevel->Active, c.state == Lobby) << EnumName(c.state);
    }
}

// The results screen is the arena's; after a match of another mode the state shows the money bar over the lobby's
// scene and nothing else.
TEST_F(UICoreTest, TheRewardsStateShowsTheArenaResultsOnlyAfterAnArena) {
    Start(R"("lv": 3)");
    UICore& ui = *Core::UI;
    for (const GameMode mode : {GameMode::IO, GameMode::BattleRoyale}) {
        // The mode has to be in place before the state changes, since it decides whether the arena
        // results open.
        GameCore::LastGameMode = mode;
        ui.SetState(UIState::GameRewards);
        RunFrames(1);
        EXPECT_FALSE(ui.gameRewardsArena->Active) << EnumName(mode);
        EXPECT_TRUE(ui.moneyButtons->Active) << EnumName(mode);
        EXPECT_FALSE(ui.back->Active) << EnumName(mode);
        // Going back to the lobby makes the next round enter GameRewards anew instead of setting a
        // state that is already current.
        ui.SetState(UIState::Lobby);
    }
}

}  // namespace
}  // namespace ferro
