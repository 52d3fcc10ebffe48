/*
 * Checks bots from their equipment to whole matches. The equipment table is compared as text
 * without a scene. The sandbox tests give a dummy real arena logic and watch its target or its
 * hits around a wall, and the last test lets bots play out real arenas while the player stays out
 * of the fight.
 */
#include "game/bots/bot_controller.h"
#include "game/bots/bot_logic_universal.h"
#include "game/match/game_modes.h"
#include "support/battle_test.h"

namespace ferro {
namespace {

using namespace ::testing;

TEST(BotEquipmentTest, TheBudgetIsSpentEvenly) {
    // Armor, weapon, hero and ring, each as quality and level, from skill -1 up.
    const char* grades[] = {"10 10 10 --", "12 12 12 10", "20 20 20 20", "22 22 22 20", "30 30 22 22",
                            "30 30 30 30", "32 32 30 30", "32 32 32 32", "40 40 32 32", "40 40 40 40",
                            "42 42 40 40", "50 50 50 42", "52 52 52 52"};
    for (int skill = ArenaBot::kLowestSkill; skill <= ArenaBot::kHighestSkill; ++skill) {
        std::string text;
        for (const auto& [quality, level] : BotEquipment::GradesFor(skill)) {
            // The tens digit is quality plus one and the units digit is the level, so quality 0 at
            // level 2 reads 12. Each entry starts with a space, and the first one is cut off
            // before comparing.
            text += quality ? ' ' + std::to_string((int(*quality) + 1) * 10 + level) : " --";
        }
        EXPECT_EQ(text.substr(1), grades[skill - ArenaBot::kLowestSkill]) << "skill " << skill;
    }
}

class BotsTest : public BattleTest {
protected:
    BotLogicUniversal& AddArenaBot(Vec3 at) {
        BotController& controller = *AddDummy(at)->bot;
        auto logic = std::make_unique<BotLogicUniversal>(controller, 1, 0, true);
        // The reference is taken before the move, since the controller owns the logic afterwards.
        // The dummy has already spawned, so onSpawned is called by hand.
        BotLogicUniversal& added = *logic;
        controller.botLogic = std::move(logic);
        added.onSpawned();
        return added;
    }
};

TEST_F(BotsTest, ABotTargetsOnlyWhomItSees) {
    EnterSandbox(R"({"layer": "Obstacles", "at": [0, 1, 2], "Collider": {"size": [8, 2, 0.5]}})");
    const BotLogicUniversal& logic = AddArenaBot({0, 0, 4});
    // A bot that cannot walk keeps its place, so each change of target comes from what the player
    // does.
    GameCore::PlayersInRoom.back()->SetMoveSpeedFactor(0);
    const auto targeted = [&] {
        RunSeconds(0.7f);
        return logic.targetPlayer == &Me();
    };
    EXPECT_FALSE(targeted());
    Me().PlaceAt({3, 0, 4});
    EXPECT_TRUE(targeted());
    Me().SetInvisiable(true);
    EXPECT_FALSE(targeted());
    Me().SetInvisiable(false);
    // The line from bot to player stays clear of the wall here, so the distance of 13 is what
    // hides them.
    Me().PlaceAt({13, 0, 4});
    EXPECT_FALSE(targeted());
}

TEST_F(BotsTest, ABotComesRoundAWallAndFights) {
    EnterSandbox(R"({"layer": "Obstacles", "at": [0, 1, 9], "Collider": {"size": [30, 2, 0.5]}})");
    Dummy& me = WatchMe();
    AddArenaBot({0, 0, 18});
    EXPECT_TRUE(RunUntil([&] { return me.hits.size() >= 3; }, 120));
}

// Left to themselves, the bots of every arena keep inside the ring and fight until one is left.
TEST_F(BotsTest, NoArenaStalls) {
    for (const WorldData& world : Core::GameData->Worlds.CurrentLeague().worlds) {
        for (int index = 0; index < 3; ++index) {
            EnterArena(index, world.id);
            SCOPED_TRACE(GameCore::CurrentArenaData->sceneName);
            // Invisible and undying, the player neither draws the bots nor drops out, which is why
            // the wait below ends at two left: the player and one bot.
            Me().SetInvisiable(true);
            Me().undead = true;
            EXPECT_TRUE(RunUntil([] { return GameCore::GameMode->LeftPlayers <= 2; }, 240));
            int kills = 0;
            for (const auto& [viewId, stats] : GameCore::PlayersStats) kills += stats->Kills;
            EXPECT_GT(kills, GameCore::GameMode->Kills / 2) << "most fell to the ring or to traps";
        }
    }
}

}  // namespace
}  // namespace ferro
