/*
 * Plays whole matches: arenas won and lost, the ring, the islands between arenas, revive offers,
 * pauses, saves and the other modes. A test enters an arena, sets the state it needs through Me(),
 * Mode() and the GameCore statics, lets some seconds of play pass and reads what the game made of
 * it. The player's character is replaced on the way to the next arena, so tests call Me() afresh
 * and hold the old one through a Ref. Several tests judge the end of a match by the number of
 * times the reward screen came up.
 */
#include <fmt/core.h>

#include <set>

#include "engine/input/input.h"
#include "engine/os/app.h"
#include "engine/os/files.h"
#include "engine/render/line.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/widget_tree.h"
#include "game/combat/pickups/dropped_items.h"
#include "game/match/battle_royale_ring.h"
#include "game/match/game_modes.h"
#include "game/match/island.h"
#include "game/monetization/ads_manager.h"
#include "game/profile/save_file.h"
#include "game/ui/hud/in_game_leaderboard.h"
#include "game/ui/hud/player_data_ui.h"
#include "game/ui/hud/ui_confirm_game_bonus_ads.h"
#include "game/ui/hud/ui_game.h"
#include "game/ui/hud/ui_life_for_ads.h"
#include "game/ui/rewards/ads_loading.h"
#include "game/ui/ui_core.h"
#include "platform/overlays.h"
#include "support/battle_test.h"

namespace ferro {
namespace {

using namespace ::testing;

class MatchTest : public BattleTest {
protected:
    // Counts changes into the reward state rather than asking whether the screen is open, so a
    // match that is rewarded twice shows up as 2.
    MatchTest() {
        Core::UI->onStateChanged.Subscribe(this,
                                           [this](UIState state) { rewardsShown += state == UIState::GameRewards; });
    }

    static GameModeBase& Mode() { return *GameCore::GameMode; }
    template <class Marker>
    void WalkInto() {
        // The player is set down 0.9 m short of the marker along the forward axis, and the run
        // that follows gives the game time to notice them. The marker must be in the loaded scene,
        // as the result of Find is used at once.
        Me().PlaceAt(Scenes::Find<Marker>()->Obj().Position() - kForward * 0.9f);
        RunSeconds(0.2f);
    }
    // Winning the arena is what brings the player to the island, and the way there may take up to
    // 3 s.
    void ReachIsland() {
        WinArena();
        ASSERT_TRUE(RunUntil([] { return Me().isCharOnIsland; }, 3));
    }
    // The clock jumps while the engine is paused and no frame runs, so the game meets the whole
    // absence at once when it resumes. The 1.5 s afterwards let it act on that, which may mean
    // leaving the match.
    void Pause(double seconds) {
        engine->SetPaused(true);
        WallClock::Shift(seconds);
        engine->SetPaused(false);
        RunSeconds(1.5f);
    }

    // The player dies with an ad ready and taps the revive offer's ad button as `tap` does, which brings no ad.
    void ExpectTheReviveCountdownToGoOnAfter(const std::function<void(Button&)>& tap) {
        EnterArena();
        ASSERT_TRUE(RunUntil([] { return Core::Ads->IsVideoReady(AdsPlacement::rewarded); }, 10));
        // With five fighters left the offer still comes with its ad button; with four it would
        // show the button for hard money instead.
        Mode().LeftPlayers = 5;
        // The hit has to kill, so any protection comes off first.
        Me().undead = false;
        Hurt(Me(), 1'000'000);
        RunSeconds(1);
        const UILifeForAds& offer = *Core::UI->lifeForAds;
        ASSERT_TRUE(offer.Active);
        tap(*offer.Obj().Find("adsBtn")->Get<Button>());
        // The second before the tap counts too: the offer must still be open 4.8 s after the death
        // and shut by 5.8 s. A countdown that stopped at the tap would fail the second check.
        RunSeconds(3.8f);
        EXPECT_TRUE(offer.Active);
        RunSeconds(1);
        EXPECT_FALSE(offer.Active) << "the countdown went on from where it stood";
        RunSeconds(3);
        EXPECT_EQ(rewardsShown, 1);
    }

    int rewardsShown = 0;
};

TEST_F(MatchTest, AnArenaSpendsItsSpawnsCountsEveryDeathAndIsWonByTheLastOneStanding) {
    EnterArena(1);
    const int target = GameCore::CurrentArenaData->targetBotsNumber;
    // The ids are gathered in a set, so two fighters sharing one would leave it a member short.
    // The one beyond BotsNumber is the player.
    std::set<int> ids;
    for (const Character* fighter : GameCore::PlayersInRoom) ids.insert(fighter->viewID);
    EXPECT_EQ(int(ids.size()), Core::GameSettings->Bots.BotsNumber + 1);

    // One at a time: bots lie for a while before they come back, and an empty arena is won.
    Me().undead = true;
    // Here left is a ceiling and not the exact count, because bots also kill each other. With left
    // at 10, this death must bring LeftPlayers to 9 or lower.
    for (int left = target; left > 1; --left) {
        EXPECT_FALSE(Me().isVictory);
        const auto alive = std::ranges::find_if(GameCore::PlayersInRoom,
                                                [](const Character* one) { return one->isBot() && !one->isDead(); });
        if (alive == GameCore::PlayersInRoom.end()) break;  // the rest have killed each other
        (*alive)->Suicide();
        EXPECT_LT(Mode().LeftPlayers, left);
        RunSeconds(0.4f);
    }
    ASSERT_TRUE(RunUntil([] { return Me().isVictory; }, 2));
    EXPECT_EQ(Mode().SpawnedPlayers, target);
    EXPECT_EQ(Mode().LeftPlayers, 1);
    // Once the arena is won even a huge hit is refused, so a late shot cannot turn the victory
    // into a death.
    EXPECT_FALSE(Hurt(Me(), 1'000'000));
}

TEST_F(MatchTest, TheRingClosesFromTwelveFightersOnAndPoisonsThoseOutside) {
    // With bots about, their deaths would move LeftPlayers between the lines below.
    Core::GameSettings->DebugWithoutBots = true;
    EnterArena();
    const BattleRoyaleRing& ring = *GameCore::Ring();
    // Sets the number of fighters and returns how much radius the ring loses in six frames. The
    // results can be compared with each other because each covers the same number of frames.
    const auto closing = [&](int fighters) {
        Mode().LeftPlayers = fighters;
        const float before = ring.radius();
        RunFrames(6);
        return before - ring.radius();
    };
    EXPECT_EQ(closing(13), 0);
    const float fast = closing(12);
    // At six fighters the ring closes at three quarters of its pace at twelve: if twelve cost it
    // 0.4 m, six must cost it 0.3 m.
    EXPECT_NEAR(closing(6) / fast, 0.75f, 0.01f);

    Character::meWaitingForAdsLife = true;  // also keeps the arena from being won
    // Six fighters had the ring closing a moment ago, so a zero now can only come from the wait
    // for the revive ad.
    EXPECT_EQ(closing(6), 0);
    Dummy& me = WatchMe();
    Me().PlaceAt(ring.randomCenter + kRight * (ring.radius() + 10));
    RunSeconds(2);
    // With a full health of 1000 each hit is 25, a quarter of a tenth. Two seconds outside must
    // bring at least three hits, and none of another size.
    EXPECT_THAT(me.hits, AllOf(SizeIs(Ge(3)), Each(Me().perksProgress->maxHealth / 10 / 4)));
}

TEST_F(MatchTest, ARunCarriesItsProgressAcrossTheIslandsAndEndsWithItsWorld) {
    EnterArena();
    Upgrade(Me(), PerkType::Damage, 2);
    Me().perksProgress->gameLevel = 4;
    const int64_t run = Me().perksProgress->id;
    const size_t arenas = Core::GameData->Worlds.GetWorld(1)->arenas.size();
    // The run already stands in arena 0, so next is the index that each portal must lead to. With
    // three arenas the loop makes two crossings, and the third arena is won after it.
    for (size_t next = 1; next < arenas; ++next) {
        Me().CollectedPortalCrystals = 3;
        ReachIsland();
        EXPECT_FALSE(Hurt(Me(), 1'000'000));
        Me().perksProgress->health = Me().perksProgress->maxHealth / 2;
        // The Ref turns empty once the old character is gone. IsRunning alone could still be
        // answering for the arena that is being left.
        const Ref<Character> left = GameCore::Me;
        WalkInto<NextArenaTeleport>();
        ASSERT_TRUE(RunUntil([&] { return !left && GameCore::IsRunning(); }, 5));

        EXPECT_EQ(GameCore::ArenaIndex(), int(next));
        EXPECT_EQ(Me().perksProgress->id, run);
        EXPECT_EQ(Me().perksProgress->GetPerkLevel(PerkType::Damage), 2);
        EXPECT_NEAR(double(Me().perksProgress->health), double(Me().perksProgress->maxHealth) / 2, 3);
        // The 3 crystals of each arena add up over the run: 3 after the first crossing, 6 after
        // the second.
        EXPECT_EQ(GameCore::EarnedPortalCrystals, 3 * int(next));
    }
    WinArena();
    RunSeconds(3);
    EXPECT_EQ(rewardsShown, 1);
    EXPECT_TRUE(GameModeArena::WorldWin);
    EXPECT_EQ(GameModeArena::WorldUnlocked, 2);
    // The run's progress and the character go with the world, while MineProgress still holds the
    // finished run, known by its id.
    EXPECT_FALSE(GameCore::WorldProgress || GameCore::Me);
    EXPECT_EQ(GameCore::MineProgress->id, run);
}

TEST_F(MatchTest, TheIslandsFiguresAskForAnAdUnlessAdsAreBoughtOff) {
    EnterArena();
    ReachIsland();
    Me().perksProgress->health = 1;
    WalkInto<HealPoint>();
    // Reaching the healer only opens the question about the ad; the health must stay at 1 until it
    // is answered.
    EXPECT_TRUE(Core::UI->confirmGameBonusAds->Active);
    EXPECT_EQ(Me().perksProgress->health, 1);

    // The player still stands at the healer, so the heal has to follow without another step.
    Core::Player->Balance().NoAds = true;
    RunSeconds(0.2f);
    EXPECT_EQ(Me().perksProgress->health, Me().perksProgress->maxHealth);
    EXPECT_FALSE(Scenes::FindWithTag("HealForAdLabel"));
    const int level = Me().perksProgress->gameLevel;
    WalkInto<PerkPoint>();
    // The visit to the healer takes the player away from the perk point, which makes the next
    // arrival there a new one. The level must still rise by one only.
    WalkInto<HealPoint>();
    WalkInto<PerkPoint>();
    EXPECT_EQ(Me().perksProgress->gameLevel, level + 1);
}

// The camera follows the player, so the gate's sign is seen just above their panel when they arrive. It stays clear of
// their name while they stand about, a step closer to the gate or to either side.
TEST_F(MatchTest, TheGatesSignStaysClearOfTheNameOfAPlayerWhoHasJustArrived) {
    EnterArena();
    ReachIsland();
    const Object& island = PlayerTeleportPoint::instance->Obj();
    const Object& sign = *island.Find("teleportLabel/plate");
    const Object& name = *Me().playerUI->Obj().Find("playerNameField");
    for (const float x : {-0.5f, 0.f, 0.5f}) {
        for (const float z : {0.f, 0.5f}) {
            SCOPED_TRACE(fmt::format("standing at {}, {}", x, z));
            Me().PlaceAt(island.Position() + Vec3(x, 0, z));
            // The camera and the player's panel need a moment to follow the new position before
            // their places on the screen are read.
            RunFrames(2);
            ASSERT_TRUE(sign.ActiveInHierarchy() && name.ActiveInHierarchy());
            // Screen y grows upwards, so the lower edge of the sign has to lie above the upper
            // edge of the name; edges that just touch fail too.
            EXPECT_GT(WidgetTree::Locate(sign).OnScreen().min.y, WidgetTree::Locate(name).OnScreen().max.y);
        }
    }
}

// Blades and a power-up's wake trail the player, so a trace left where they stood would streak across the screen.
TEST_F(MatchTest, NoWakeReachesBackToWhereThePlayerStoodBeforeTheIslandOrTheNextArena) {
    EnterArena();
    Upgrade(Me(), PerkType::RotatingWeapon1, 2);
    // The stand is built on the player's own spot, so the power-up is picked up without a step.
    Build(R"({"use": "Pickups/PowerUpStand", "PowerUp": {"configs": [{"type": "Haste", "duration": 60}]}})")
        .SetPosition(Me().Position());
    RunSeconds(0.5f);
    ASSERT_TRUE(Me().isHastePowerUpActive);
    // Goes through the points of all trails and returns the distance from the player to the
    // farthest. With no trace at all it returns 0, which would pass any upper bound, so the test
    // also asks for more than 0.5 before and after the journey.
    const auto farthestTrace = [] {
        float farthest = 0;
        for (const Trail* trail : Scenes::FindAll<Trail>()) {
            for (const Vec3 point : trail->points) farthest = std::max(farthest, glm::distance(point, Me().Position()));
        }
        return farthest;
    };
    const auto expectNoTraceBehind = [&] {
        constexpr float kWakeReach = 2;  // the blades circle 1 m out
        // The check comes before the frame is run, so frame 0 looks at the trails just as the
        // player arrives.
        for (int frame = 0; frame < 3; ++frame) {
            EXPECT_LT(farthestTrace(), kWakeReach) << "frame " << frame;
            RunFrames();
        }
    };
    ASSERT_GT(farthestTrace(), 0.5f);

    ReachIsland();
    expectNoTraceBehind();

    const Ref<Character> left = GameCore::Me;
    WalkInto<NextArenaTeleport>();
    // The new character may exist before it has been put in its place, so the wait is for Spawned
    // as well as for the end of the old one.
    ASSERT_TRUE(RunUntil([&] { return !left && GameCore::Me && Me().Spawned; }, 5));
    expectNoTraceBehind();
    EXPECT_GT(farthestTrace(), 0.5f) << "the blades came along, and trail again";
}

TEST_F(MatchTest, ARevivedPlayerKeepsTheirPerksAndFindsTheirCrystals) {
    EnterArena();
    Core::Player->Balance().HardMoney = 100;
    // With the ad revive marked as taken, the offer falls back to the button that costs hard
    // money.
    Me().perksProgress->adsRespawnTaken = true;
    Upgrade(Me(), PerkType::Damage);
    // The price rises with each revive: the first takes 5 from 100, the second takes 10 from the
    // 95 that are left.
    for (const int moneyLeft : {95, 85}) {
        Me().CollectedPortalCrystals = 4;
        // The pass before ends with a revived player whom no hit can harm, so without this line
        // the second death would not happen.
        Me().undead = false;
        Hurt(Me(), 1'000'000);
        EXPECT_EQ(Me().CollectedPortalCrystals, 0);
        RunSeconds(1);
        // Taken while the player lies dead: the revive must give one fighter back to LeftPlayers
        // and leave the number of spawns alone.
        const int fighters = Mode().LeftPlayers, spawns = Mode().SpawnedPlayers;
        Core::UI->lifeForAds->Obj().Find("hardBtn")->Get<Button>()->Click();

        EXPECT_EQ(Core::Player->Balance().HardMoney, moneyLeft);
        EXPECT_EQ(std::pair(Mode().LeftPlayers, Mode().SpawnedPlayers), std::pair(fighters + 1, spawns));
        EXPECT_FALSE(Hurt(Me(), 1'000'000));
        EXPECT_EQ(Me().perksProgress->health, Me().perksProgress->maxHealth);
        EXPECT_EQ(Me().perksProgress->GetPerkLevel(PerkType::Damage), 1);
        // Four in both passes and not eight in the second, so the crystals of the first death must
        // be gone by then.
        EXPECT_THAT(Scenes::FindAll<PortalCrystal>(), SizeIs(4));
    }
}

TEST_F(MatchTest, AnAdRevivesOnlyOnceAndNotInTheEndgame) {
    // Five left with no ad taken yet gets the ad button; four left is too late in the match, and a
    // taken ad rules it out even with twelve left. In each row just one of the two buttons shows.
    const struct {
        int left;
        bool adTaken;
        bool forAd;
    } cases[] = {{5, false, true}, {4, false, false}, {12, true, false}};
    for (const auto& c : cases) {
        StartAfresh();
        EnterArena();
        ASSERT_TRUE(RunUntil([] { return Core::Ads->IsVideoReady(AdsPlacement::rewarded); }, 10));
        Mode().LeftPlayers = c.left;
        Me().perksProgress->adsRespawnTaken = c.adTaken;
        Me().undead = false;
        Hurt(Me(), 1'000'000);
        RunSeconds(1);
        const Object& offer = Core::UI->lifeForAds->Obj();
        ASSERT_TRUE(offer.ActiveSelf()) << c.left << " left";
        EXPECT_EQ(offer.Find("adsBtn")->ActiveSelf(), c.forAd) << c.left << " left";
        EXPECT_EQ(offer.Find("hardBtn")->ActiveSelf(), !c.forAd) << c.left << " left";
    }
}

TEST_F(MatchTest, GivingUpTheWaitForAReviveAdLetsTheCountdownGoOn) {
    EnterArena();
    ASSERT_TRUE(RunUntil([] { return Core::Ads->IsVideoReady(AdsPlacement::rewarded); }, 10));
    Mode().LeftPlayers = 5;
    Me().undead = false;
    Hurt(Me(), 1'000'000);
    RunSeconds(1);
    const UILifeForAds& offer = *Core::UI->lifeForAds;
    ASSERT_TRUE(offer.Active && offer.Obj().Find("adsBtn")->ActiveSelf());
    // The network fails only after the ad button has been offered, so the tap leads to the loading
    // window instead of an ad.
    services->ads.mood = Mood::down;
    offer.Obj().Find("adsBtn")->Get<Button>()->Click();
    ASSERT_TRUE(Core::UI->loadingAds->Active);
    RunSeconds(8);
    EXPECT_TRUE(offer.Active) << "the countdown waits with the player";
    Core::UI->loadingAds->Obj().Find("closeBtn")->Get<Button>()->Click();
    // The 8 s spent in the loading window do not count. One second before the tap and 4 after it
    // make 5, with the offer still open; at 6.5 it has run out.
    RunSeconds(4);
    EXPECT_TRUE(offer.Active) << "and goes on from where it stood";
    RunSeconds(1.5f);
    EXPECT_FALSE(offer.Active);
    RunSeconds(3);
    EXPECT_EQ(rewardsShown, 1);
}

// The ad door drops a request on the heels of another without a word, and an ad may fail to show: the offer must not
// wait for an ad that will not come.
TEST_F(MatchTest, AReviveTapThatTheAdDoorDropsLeavesTheCountdownRunning) {
    ExpectTheReviveCountdownToGoOnAfter([this](Button& revive) {
        services->ads.mood = Mood::down;
        revive.Click();
        ASSERT_TRUE(Core::UI->loadingAds->Active);
        Core::UI->loadingAds->Obj().Find("closeBtn")->Get<Button>()->Click();
        // No frame runs between the two taps, so this request follows the first one at once.
        revive.Click();
        EXPECT_FALSE(Core::UI->loadingAds->Active) << "the second tap came too soon to be taken";
    });
}

TEST_F(MatchTest, AReviveAdThatFailsToShowLeavesTheCountdownRunning) {
    ExpectTheReviveCountdownToGoOnAfter([](Button& revive) {
        AdCard::Open([](bool) {});  // an ad is already up, so the network shows no other
        revive.Click();
        EXPECT_FALSE(Core::UI->loadingAds->Active) << "an ad was ready";
    });
}

TEST_F(MatchTest, AMatchThatEndsInTwoWaysAtOnceIsRewardedOnce) {
    // Leaving while the revive offer is open.
    EnterArena();
    int deaths = 0;
    Me().onDead.Subscribe(this, [&](Character&) { ++deaths; });
    Hurt(Me(), 1'000'000);
    RunSeconds(5);
    Me().Suicide();
    EXPECT_EQ(deaths, 1) << "the player who quits is dead already";
    EXPECT_FALSE(Core::UI->lifeForAds->Active);
    // Long enough for a second reward screen to come up, if leaving had set one off beside the
    // death.
    RunSeconds(8);
    EXPECT_EQ(rewardsShown, 1);

    // Leaving in the moment of victory.
    EnterArena(2);
    WinArena();
    Me().Suicide();
    RunSeconds(8);
    EXPECT_EQ(rewardsShown, 2);
}

TEST_F(MatchTest, ALongPauseGivesUpTheMatchUnlessItHasAReason) {
    EnterArena();
    Me().undead = true;
    // Exactly 300 s are still forgiven, and so are 1000 s once a revive ad has been asked for.
    // That request excuses a single pause, so the 300.5 s after it give up the match.
    Pause(300);
    GameCore::respawnAdsRequested = true;
    Pause(1000);
    ASSERT_TRUE(GameCore::IsHere());
    Pause(300.5);
    EXPECT_EQ(rewardsShown, 1);
    EXPECT_THAT(TakeErrors(), ElementsAre("Left room without GameEnded"));

    EnterArena();
    ReachIsland();
    // Being on the island is a reason too: the same 1000 s cost nothing there.
    Pause(1000);
    EXPECT_TRUE(GameCore::IsHere());
}

// A match holds back the saves, but the phone may end the app at any moment of it.
TEST_F(MatchTest, WhatAMatchChangedIsWrittenOnPauseAndOnQuit) {
    // Lets a save under way finish, then returns the profile's text. A missing file gives an empty
    // text, so the check that the coins are absent also holds when nothing has been saved yet.
    const auto stored = [] {
        Core::Player->WaitForLocalSave();
        const std::optional<std::string> file = Files::Read(ProfileSaveFile::Path());
        return file ? ProfileSaveFile::Decode(*file) : std::string();
    };
    // The comma at the end is part of the match; without it a balance of 7 would also be found in
    // 70.
    const auto coins = [](int64_t number) { return fmt::format(R"("sm":{},)", number); };
    EnterArena();
    Core::Player->AddMoney(MoneyType::Soft, 7, "test", "test");
    const int64_t paused = Core::Player->Balance().SoftMoney;
    RunSeconds(1);
    EXPECT_THAT(stored(), Not(HasSubstr(coins(paused)))) << "no save while the match runs";
    engine->SetPaused(true);
    EXPECT_THAT(stored(), HasSubstr(coins(paused)));
    engine->SetPaused(false);

    Core::Player->AddMoney(MoneyType::Soft, 5, "test", "test");
    RunFrames();
    const int64_t quit = Core::Player->Balance().SoftMoney;
    // A pause would have saved the 5 coins, and none comes here, so the quit alone has to write
    // them.
    Relaunch();
    EXPECT_EQ(Core::Player->Balance().SoftMoney, quit);
}

TEST_F(MatchTest, TheOtherModesRunTheirOwnRules) {
    for (const GameMode mode : {GameMode::IO, GameMode::BossFight, GameMode::BattleRoyale}) {
        GameCore::TargetGameMode = mode;
        Core::StartGame(false);
        RunSeconds(2);
        ASSERT_EQ(Mode().Type(), mode);
        EXPECT_EQ(GameCore::Ring() != nullptr, mode == GameMode::BattleRoyale);
        EXPECT_EQ(Core::UI->battle->leaderboard->Obj().ActiveSelf(), mode == GameMode::IO);
        for (Character* fighter : GameCore::PlayersInRoom) {
            EXPECT_EQ(fighter->Spawned, fighter->isMine());
            if (fighter->isBot()) fighter->Suicide();
        }
        RunSeconds(4);
        // The bool compares as 0 or 1. In the first two modes the death of all bots ends nothing,
        // while in BattleRoyale it wins the match. The count is not reset between modes, so
        // BattleRoyale has to stay last in the list.
        EXPECT_EQ(rewardsShown, mode == GameMode::BattleRoyale);
    }
    EXPECT_EQ(GameCore::MinePlayerStats->BattleRoyalePlace, 1);
}

// Both plays hold the same keys for the same time, so a difference can only come from the game
// itself.
TEST_F(MatchTest, TheSameSeedGivesTheSameMatch) {
    const auto play = [this] {
        StartAfresh();
        EnterArena();
        Me().undead = true;
        InputFeed::HoldButtonKey("Fire1", true);
        InputFeed::HoldDirectionKeys({1, 0.4f});
        RunSeconds(40);
        // Without a kill, two equal results might only mean that nobody met anybody.
        EXPECT_GT(Mode().Kills, 0);
        // Positions are compared exactly, with no tolerance: one random draw out of turn within
        // the 40 s would show in somebody's place or health.
        std::vector<std::tuple<float, float, int64_t>> fighters;
        for (const Character* one : GameCore::PlayersInRoom)
            fighters.emplace_back(one->Position().x, one->Position().z, one->perksProgress->health);
        return fighters;
    };
    EXPECT_EQ(play(), play());
}

TEST(CountryCodes, FollowTheLanguage) {
    // The region in the code does not always win: zh_TW gives CN and fil_PH gives US. A language
    // without a region, such as cs, still finds its country.
    const std::pair<const char*, const char*> cases[] = {{"el_GR", "GR"},  {"cs", "CZ"},    {"bg_BG", "BG"},
                                                         {"fo_FO", "FO"},  {"sr_RS", "RS"}, {"zh_TW", "CN"},
                                                         {"fil_PH", "US"}, {"", "US"}};
    for (const auto& [language, country] : cases) EXPECT_EQ(CountyCodeExtencion::ToCountryCode(language), country);
}

}  // namespace
}  // namespace ferro
