/*
 * Exercises the hero in a sandbox: damage and kills, health, statuses, movement, pickups and
 * power-ups. WatchMe and AddDummy return dummies whose hits list records the health lost by each
 * hit, and most tests compare that list with exact numbers. Perks are raised through Upgrade, and
 * time passes only as frames are run, so durations add up across the steps of a test. Many waits
 * are placed just before or just after a status, refill or removal is due, and changing one shifts
 * those that follow.
 */
#include <fmt/core.h>

#include "engine/input/input.h"
#include "engine/os/app.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scenes.h"
#include "game/bots/bot_controller.h"
#include "game/combat/pickups/bonuses_spawner.h"
#include "game/combat/pickups/dropped_items.h"
#include "game/combat/view/char_skin.h"
#include "game/combat/view/view_effects.h"
#include "game/combat/weapon/char_weapon.h"
#include "game/core/local_settings.h"
#include "support/battle_test.h"

namespace ferro {
namespace {

using namespace ::testing;
using Source = Character::DamageSource;
using CharacterTest = BattleTest;

TEST_F(CharacterTest, EachDamageFactorIsCutOffBeforeTheNext) {
    EnterSandbox();
    Dummy& bot = AddDummy({0, 0, 5});
    bot->bot->botLogic->outcomeDamageFactor = 0.6f;
    const auto setPerk = [](PerkType type, float value) {
        // This rewrites the perk's table in the shared game data, so that a single upgrade gives
        // exactly the wanted factor.
        std::ranges::find(Core::GameData->Perks.Perks, type, &PerkData::type)->upgrades = {1, value};
        Upgrade(Me(), type);
    };
    setPerk(PerkType::LowerDamageFromWeapons, 0.9f);
    setPerk(PerkType::LowerDamageFromTraps, 0.5f);
    setPerk(PerkType::LowerDamageFromPoison, 0.25f);
    setPerk(PerkType::LowerDamageFromPunches, 0.125f);
    const SpellPerk stoneForm{PerkType::StoneForm, 0.5f};
    Dummy& me = WatchMe();

    // Stone form is applied first, then the perk for the source, then the bot's own factor, and
    // each result loses its fraction: 19 * 0.5 is 9, 9 * 0.9 is 8, 8 * 0.6 is 4. Lightning has no
    // perk here, so it loses nothing unless a bot deals it.
    const struct {
        Source source;
        int64_t damage;
        bool fromBot, inStone;
        int64_t lost;
    } cases[] = {
        {Source::Weapon, 101, false, false, 90},     {Source::Aoe, 101, false, false, 90},
        {Source::MagicArea, 101, false, false, 90},  {Source::Trap, 101, false, false, 50},
        {Source::Poison, 101, false, false, 25},     {Source::Punch, 101, false, false, 12},
        {Source::Lightning, 101, false, false, 101}, {Source::Lightning, 101, true, false, 60},
        {Source::Weapon, 19, true, true, 4},  // 9, 8, 4; in one go it would be 5
        {Source::Punch, 3, true, false, 1},   // never nothing
    };
    for (const auto& c : cases) {
        Me().SetActiveStoneForm(c.inStone, &stoneForm);
        Hurt(Me(), c.damage, c.fromBot ? bot.character : nullptr, c.source);
        EXPECT_EQ(me.hits.back(), c.lost) << EnumName(c.source) << " " << c.damage;
    }
}

TEST_F(CharacterTest, OnlyBotsAreHitCriticallyAndOnlyThePlayerFinishes) {
    EnterSandbox();
    Dummy &bot = AddDummy({0, 0, 5}), &me = WatchMe();
    Upgrade(Me(), PerkType::CritChance, 4);
    // This many levels make each of the player's hits critical, as the 4 here and 14 more do
    // below, yet the bot's hits stay at 11.
    Upgrade(*bot.character, PerkType::CritChance, 18);
    for (int i = 0; i < 400; ++i) {
        Me().ApplyHit(bot, 11, Source::Weapon, kForward, 0);
        bot->ApplyHit(&Me(), 11, Source::Weapon, kForward, 0);
    }
    EXPECT_THAT(me.hits, Each(11));
    // A critical hit takes 11 * 1.5, cut to 16. About 120 of 400 means a chance of 30%, and the
    // margin of 30 is over three standard deviations, so chance seldom fails the test.
    EXPECT_NEAR(std::ranges::count(bot.hits, 16), 120, 30);

    Upgrade(Me(), PerkType::CritChance, 14);  // always critical: 100 makes 150
    // Both sides of the finishing limit: 166 - 150 leaves 16 and the bot lives, while 165 - 150
    // would leave 15 and it is finished off.
    for (const auto& [health, left] : {std::pair{166, 16}, {165, 0}}) {
        bot->perksProgress->health = health;
        Me().ApplyHit(bot, 100, Source::Weapon, kForward, 0);
        EXPECT_EQ(bot->perksProgress->health, left);
    }
    // The bot's hit leaves 1 health, far below what the player would finish, and the hero survives
    // it.
    Me().perksProgress->health = 101;
    bot->ApplyHit(&Me(), 100, Source::Weapon, kForward, 0);
    EXPECT_EQ(Me().perksProgress->health, 1);
}

TEST_F(CharacterTest, AKillPaysByLevelThrowsTheBodyAndLeavesItForTwoSeconds) {
    EnterSandbox();
    Dummy& victim = AddDummy({0, 0, 3});
    victim->SetGameLevel(3);
    const Object& pelvis = *victim->Obj().Find("pelvis");
    Me().ApplyHit(victim, 100 * kPlentyOfHealth, Source::Weapon, kForward, 100);
    EXPECT_EQ(GameCore::MinePlayerStats->Kills, 1);
    // 200, of which the first level takes 100.
    EXPECT_EQ(Me().perksProgress->gameLevel, 1);
    EXPECT_EQ(Me().perksProgress->gameExp, 100);
    // A body that is already dead takes no further damage.
    EXPECT_FALSE(Hurt(*victim.character, 5, &Me()));

    RunSeconds(1.9f);
    EXPECT_TRUE(victim->Spawned);
    // The victim died at z 3, so the force of the hit has carried the body more than 2 units
    // forward without sinking it through the ground.
    EXPECT_GT(pelvis.Position().z, 5);
    EXPECT_THAT(pelvis.Position().y, AllOf(Gt(0), Lt(0.8f)));
    RunSeconds(1.2f);
    EXPECT_FALSE(victim->Spawned);

    victim->SpawnRandom(false);
    // The pelvis was left where the body fell, so a respawn has to bring it back to the character.
    EXPECT_LT(glm::distance(victim->Obj().Find("pelvis")->Position(), victim->Position()), 0.7f);
}

TEST_F(CharacterTest, MaxHealthKeepsItsShareAndNeitherKillsNorWraps) {
    PerksProgress progress{CharConfig()};
    progress.health = 50;
    progress.Upgrade(PerkType::MaxHealth, false);
    progress.updateMaxHealth();
    // Half health stays half: 50 of 100 becomes 62.5 of 125, cut to 62.
    EXPECT_EQ(std::pair(progress.health, progress.maxHealth), std::pair(62L, 125L));

    progress.health = 1;
    // The maximum falls from 1000 to 125, which would scale 1 health down to 0.125. It is held at
    // 1, so a recalculation cannot kill.
    progress.maxHealth = 1000;
    progress.updateMaxHealth();
    EXPECT_EQ(progress.health, 1);

    progress.health = progress.maxHealth;
    // Enough upgrades to pass the range of int, where health must stop at the limit instead of
    // turning negative.
    for (int i = 0; i < 200; ++i) progress.Upgrade(PerkType::MaxHealth, false);
    progress.updateMaxHealth();
    EXPECT_EQ(progress.health, std::numeric_limits<int>::max());
}

TEST_F(CharacterTest, TheLobbyPoseStandsTheWeaponBackInTheHand) {
    EnterSandbox();
    Object& weapon = *Me().Obj().GetInChildren<WeaponPivot>()->Obj().Children().front();
    // Any offset and turn will do here, as long as they differ from the rest pose that SetLobby
    // must restore.
    weapon.SetLocalPosition({0.3f, -0.2f, 0.1f});
    weapon.SetLocalRotation(Euler({40, 0, 15}));
    Me().skin->SetLobby(true);
    EXPECT_EQ(weapon.LocalPosition(), kZero);
    EXPECT_EQ(weapon.LocalRotation(), kNoRotation);
}

TEST_F(CharacterTest, NamesAreCutBetweenCharacters) {
    Core::Player->PlayerName = "Железныйвоинарены";
    EnterSandbox();
    // Twelve letters remain. Each takes two bytes in UTF-8, so the cut has to count characters to
    // avoid splitting one.
    EXPECT_EQ(Me().playerName, "Железныйвоин");
}

TEST_F(CharacterTest, PoisonRestartsWithItsFirstDamageAndLongFramesAddNoTicks) {
    EnterSandbox();
    Dummy& me = WatchMe();
    Me().Inflict<CharStatusPoison>(10, nullptr);
    RunSeconds(1.1f);
    // The second dose restarts the count of ticks but keeps the first dose's 2 per tick, so 400
    // has no effect on the damage.
    Me().Inflict<CharStatusPoison>(400, nullptr);
    // The first 1.1 seconds gave four ticks, so these frames are longer than a tick. Each still
    // deals one, and eight of them use up the poison.
    for (const float seconds : {0.33f, 0.33f, 0.33f, 0.33f, 0.33f, 0.33f, 0.33f, 0.33f}) engine->Frame(seconds);
    EXPECT_EQ(me.hits, std::vector<int64_t>(4 + 8, 2));
    EXPECT_TRUE(Me().statuses.empty());
}

TEST_F(CharacterTest, TheStickMovesTheHeroAtTheSpeedThatItsStatusesLeave) {
    EnterSandbox();
    const auto speed = [this] {
        RunSeconds(0.2f);
        const Vec3 before = Me().Position();
        RunSeconds(0.5f);
        // Half a second of movement doubled gives units per second. The 0.2 seconds before it let
        // the new speed settle, so each call uses 0.7 seconds.
        return (Me().Position().x - before.x) * 2;
    };
    InputFeed::HoldDirectionKeys({1, 0});
    EXPECT_NEAR(speed(), 4, 0.01f);
    // Frost lasts through two measurements, 1.4 seconds, and ends during the settling time of the
    // third. Dirt starts 0.7 seconds later and ends at the same moment.
    Me().Inflict<CharStatusFrost>(1.45f, 1.45f);
    EXPECT_NEAR(speed(), 1.2f, 0.01f);
    Me().Inflict<CharStatusDirt>(0.75f, 0.75f);
    // The factors multiply: 4 * 0.3 is 1.2, and 1.2 * 0.3 is 0.36.
    EXPECT_NEAR(speed(), 0.36f, 0.01f);
    EXPECT_NEAR(speed(), 4, 0.01f);
    Me().Inflict<CharStatusStun>(1.f, 1.f);
    EXPECT_EQ(speed(), 0);
}

TEST_F(CharacterTest, ABumpThrowsBothBackAndPunches) {
    EnterSandbox();
    Dummy &other = AddDummy({0, 0, 2}), &me = WatchMe();
    Upgrade(*other.character, PerkType::Punch);
    InputFeed::HoldDirectionKeys({0, 1});
    ASSERT_TRUE(RunUntil([&] { return !me.hits.empty(); }, 1));
    // Letting go of the stick at the first hit keeps the hero from walking into a second bump
    // while both are thrown about 2 units apart.
    InputFeed::HoldDirectionKeys({0, 0});
    RunSeconds(0.6f);
    EXPECT_THAT(me.hits, ElementsAre(int64_t(other->perksProgress->GetPerkValue(PerkType::Punch))));
    EXPECT_THAT(other.hits, IsEmpty());
    EXPECT_NEAR(other->Position().z, 4, 0.3f);
    EXPECT_NEAR(Me().Position().z, -1, 0.3f);
}

TEST_F(CharacterTest, TrapsTakeTheirShareAtOnceAndThenEverySecondUntilLeft) {
    EnterSandbox(R"({"use": "Match/Trap", "Trap": {"damage": 10}, "copies": [[5, 0, 0], [5.5, 0, 0]]})");
    Dummy& me = WatchMe();
    Me().PlaceAt({5, 0, 0});
    RunSeconds(1.5f);
    Me().PlaceAt(kZero);
    RunSeconds(2);
    // Two traps overlap at this spot. Each takes a tenth of the health on contact and again after
    // one second, which makes four hits, and the 2 seconds outside add none.
    EXPECT_EQ(me.hits, std::vector<int64_t>(4, kPlentyOfHealth / 10));
}

TEST_F(CharacterTest, PowerUpsActForTheirTimeAndTheirStandsRefill) {
    const auto stand = [](const char* type, int x) {
        return fmt::format(R"({{"use": "Pickups/PowerUpStand", "at": [{}, 0, 0],
            "PowerUp": {{"restoreTime": 4, "configs": [{{"type": "{}", "duration": 2}}]}}}})",
                           x, type);
    };
    // Each power-up lasts 2 seconds and its stand refills after 4, so the waits below fall on
    // either side of both times.
    EnterSandbox(stand("QuadDamage", 5) + "," + stand("Regenerate", 10) + "," + stand("Haste", 15));
    Dummy& target = AddDummy({0, 0, 9});
    const auto take = [this](float x) {
        Me().PlaceAt({x, 0, 0});
        RunSeconds(0.1f);
        Me().PlaceAt(kZero);
    };

    take(5);
    Me().ApplyHit(target, 100, Source::Weapon, kForward, 0);
    Hurt(Me(), 1000);
    take(10);
    RunSeconds(2.5f);
    Me().ApplyHit(target, 100, Source::Weapon, kForward, 0);
    // The first hit is quadrupled. The second comes about 2.7 seconds after the pickup, when the
    // effect has run out.
    EXPECT_THAT(target.hits, ElementsAre(HitFor(400), HitFor(100)));
    EXPECT_EQ(Me().perksProgress->health, kPlentyOfHealth - 1000 + 6 * 5);

    take(5);
    // Less than 3 seconds have passed since the first visit, so the stand is still empty.
    EXPECT_FALSE(Me().isQuadDamagePowerUpActive);
    take(15);
    Me().weapon->chosenSlot.shotDelayCounter = 3;
    RunSeconds(1.4f);
    // Haste runs the counter at double speed: 3 - 2 * 1.4 is 0.2.
    EXPECT_NEAR(Me().weapon->chosenSlot.shotDelayCounter, 0.2f, 0.01f);
    take(5);
    // By now over 4 seconds have gone by since the first pickup, so the stand works again.
    EXPECT_TRUE(Me().isQuadDamagePowerUpActive);
}

TEST_F(CharacterTest, ATakenItemsLateRemovalLeavesItsReusedCopyAlone) {
    EnterSandbox();
    Dummy& other = AddDummy({9, 0, 0});
    Hurt(Me(), 500);
    // Spawned with the other character as its third argument, the item is not taken by the player
    // beside it. With null there, it is.
    GameCore::Healths->SpawnHealthItem(kUp, 1, other, nullptr);
    RunSeconds(0.2f);
    EXPECT_EQ(Me().perksProgress->health, kPlentyOfHealth - 500);
    GameCore::Healths->RemoveAll();

    GameCore::Healths->SpawnHealthItem(kUp, 1, nullptr, nullptr);
    GameCore::SpawnPortalCrystal(*other.character, nullptr);
    RunSeconds(1.5f);
    // Keep the addresses of both pickups, because the end of the test checks that the same objects
    // are in use again.
    HealthItem& item = *Scenes::Find<HealthItem>();
    EXPECT_EQ(Me().perksProgress->health, kPlentyOfHealth - 400);
    PortalCrystal& crystal = *Scenes::Find<PortalCrystal>();
    Me().PlaceAt(crystal.Obj().Position());
    RunSeconds(0.1f);
    EXPECT_EQ(Me().CollectedPortalCrystals, 1);

    GameCore::Healths->SpawnHealthItem(Me().Position() + kUp, 1, nullptr, nullptr);
    RunSeconds(0.1f);
    ASSERT_TRUE(item.taken);
    // The item has just been taken, so its delayed removal is still pending when everything is
    // removed and spawned anew.
    GameCore::Healths->RemoveAll();
    GameCore::RemovePortalCrystals();
    Me().PlaceAt({-9, 0, 0});
    GameCore::Healths->SpawnHealthItem(kUp, 1, nullptr, nullptr);
    GameCore::SpawnPortalCrystal(*other.character, nullptr);
    // Long enough for the old removal to come due. The player stands away from the new pickups, so
    // a missing one could not be explained by a pickup.
    RunSeconds(2);
    EXPECT_EQ(Scenes::Find<HealthItem>(), &item);
    EXPECT_EQ(Scenes::Find<PortalCrystal>(), &crystal);
}

TEST_F(CharacterTest, EveryBonusPointCanBeTakenAndNoneLiesInAWall) {
    EnterSandbox(R"({"layer": "Obstacles", "at": [0, 1, 12], "Collider": {"size": [20, 2, 6]}})");
    // At this level the few points of experience from gems do not reach the next level, which
    // would reset gameExp and spoil the sum at the end.
    Me().perksProgress->gameLevel = 500;
    GameCore::Bonuses->MaxBonuses = 200;
    GameCore::Bonuses->OnJoinedRoomCustom();
    // With the maximum at 0, taken gems are not replaced, so the loop below comes to an end.
    GameCore::Bonuses->MaxBonuses = 0;
    const int strewn = GameCore::Bonuses->pointsNumber;
    EXPECT_GT(strewn, 190);
    while (const Object* gem = Scenes::FindByName("Pickups/GemPink")) {
        const Vec3 at = gem->Position();
        // The wall covers x from -10 to 10 and z from 9 to 15.
        ASSERT_FALSE(std::abs(at.x) < 10 && std::abs(at.z - 12) < 3);
        Me().PlaceAt(at);
        ASSERT_TRUE(RunUntil([&] { return !gem->ActiveInHierarchy(); }, 0.2f));
    }
    // Each gem taken must lower the number of points by one and pay 5 experience.
    EXPECT_EQ(GameCore::MinePlayerStats->TakenBottles, strewn - GameCore::Bonuses->pointsNumber);
    EXPECT_EQ(Me().perksProgress->gameExp, 5 * GameCore::MinePlayerStats->TakenBottles);
}

TEST_F(CharacterTest, RotatingBladesCutOthersAndEndWithTheirOwnersLife) {
    EnterSandbox();
    Dummy &bot = AddDummy({0, 0, 1.5f}), &me = WatchMe();
    Upgrade(*bot.character, PerkType::RotatingWeapon1, 3);
    RunSeconds(2);
    EXPECT_THAT(me.hits, AllOf(SizeIs(AnyOf(6, 7)), Each(70)));
    EXPECT_THAT(bot.hits, IsEmpty());

    bot->Suicide();
    // Hits from the first life are dropped, so what is left at the end belongs to the time after
    // the death.
    me.hits.clear();
    RunSeconds(1);
    bot->SpawnRandom(false);
    bot->bot->botLogic = std::make_unique<BotLogicEmpty>(*bot->bot);
    // The same distance at which the blades cut before, so an empty list means that the respawn
    // did not bring them back.
    bot->PlaceAt({0, 0, 1.5f});
    RunSeconds(1);
    EXPECT_THAT(me.hits, IsEmpty());
}

// A scene's periodic effects replay on their own, and leave the player's choice of 30 frames a second alone.
TEST_F(CharacterTest, APeriodicEffectReplaysAndLeavesTheFrameRateAlone) {
    Core::LocalSettings->SetFPS60(false);
    EnterSandbox(R"({"name": "embers", "RunParticle": {"period": 0.5},
                     "ParticleSystem": {"play": false, "burst": 3, "life": 0.2}})");
    const ParticleSystem& embers = *Scenes::FindByName("embers")->Get<ParticleSystem>();
    // The system does not play by itself, so each start comes from RunParticle. The second round
    // proves that it repeats, and a life of 0.2 leaves a gap before the next period of 0.5.
    for (int replay = 0; replay < 2; ++replay) {
        EXPECT_TRUE(RunUntil([&] { return embers.IsPlaying(); }, 1));
        EXPECT_TRUE(RunUntil([&] { return !embers.IsPlaying(); }, 1));
    }
    EXPECT_EQ(App::TargetFrameRate(), 30);
}

}  // namespace
}  // namespace ferro
