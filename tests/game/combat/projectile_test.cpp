/*
 * Throws spells whose perks are written straight into the "base" record of the spell table, then
 * reads from the dummies' hit lists who was struck, in what order and for how much. Lane layouts
 * are checked without a match, by building a ShotPattern from a spell and a hero's progress. The
 * Reach table covers straight throws at four fixed dummies, and single tests cover aiming, growth,
 * splitting and being carried. The last test leaves the table untuned and forms each spell from
 * its elements. A tuned record stays as it is until the next throw overwrites it.
 */
#include <fmt/core.h>

#include "engine/scene/scenes.h"
#include "game/bots/bot_controller.h"
#include "game/combat/hazards/battle_area.h"
#include "game/combat/weapon/bullet.h"
#include "game/combat/weapon/shot_pattern.h"
#include "support/battle_test.h"

namespace ferro {
namespace {

using namespace ::testing;
using enum PerkType;

// Throws spells of the test's own making, so that the tables can be tuned freely.
class ProjectileTest : public BattleTest {
protected:
    // Returns the live record, so a change to it counts for the throws that follow. The entry
    // "base" must exist, as the search is not checked.
    static SpellData& BaseSpell() {
        return *std::ranges::find(Core::GameData->Spells.all, "base", &SpellData::stringId);
    }
    // Builds the scene JSON for a wall 6 metres wide, 2 high and 0.2 thick. The doubled braces are
    // fmt's escape for single ones; only the two plain pairs take z and yaw.
    static std::string Wall(float z, float yaw = 0) {
        return fmt::format(
            R"({{"layer": "Obstacles", "at": [0, 1, {}], "turn": {}, "Collider": {{"size": [6, 2, 0.2]}}}})", z, yaw);
    }

    // The perks replace those of the previous throw instead of joining them. At a speed of 10, the
    // default 1.5 seconds allow up to 15 metres of flight.
    void Throw(std::vector<SpellPerk> perks = {}, float seconds = 1.5f) {
        BaseSpell().perks = std::move(perks);
        BaseSpell().bulletSpeed = 10;
        Press("Fire1");
        RunSeconds(seconds);
    }
};

TEST_F(ProjectileTest, ShotPatterns) {
    using Lanes = std::vector<std::array<float, 3>>;  // offset, yaw, damage
    const float sides = ValueOf(FiremodeSides), back = ValueOf(FiremodeBack);
    // In the last case Wave sets the lanes alone, and the hero's extra and backward bullets add
    // none. Its three lanes start at -30 degrees and step by 60 / 3 = 20, giving -30, -10 and 10.
    const struct {
        std::vector<PerkType> perks;
        std::vector<SpellPerk> spell;
        Lanes lanes;
    } cases[] = {
        {{}, {}, {{0, 0, 1}}},
        {{ExtraBullet}, {}, {{0.35f, 0, 1}, {-0.35f, 0, 1}}},
        {{ExtraBullet, ExtraBullet}, {}, {{0, 0, 2}, {0.4f, 11.31f, 2}, {-0.4f, -11.31f, 2}}},
        {std::vector(5, ExtraBullet), {}, {{0.17f, 0, 5}, {-0.17f, 0, 5}, {0.4f, 11.31f, 5}, {-0.4f, -11.31f, 5}}},
        {{FiremodeSides, FiremodeBack}, {}, {{0, 0, 1}, {0, 90, sides}, {0, -90, sides}, {0, 180, back}}},
        {{ExtraBullet, FiremodeBack}, {{Wave, 3, 0.5f, 30}}, {{0, -30, 0.5f}, {0, -10, 0.5f}, {0, 10, 0.5f}}},
    };
    // One pattern serves all cases, so Build has to drop the lanes of the case before; the size
    // check would catch leftovers.
    ShotPattern pattern;
    for (const auto& c : cases) {
        PerksProgress progress{CharConfig()};
        for (const PerkType perk : c.perks) progress.Upgrade(perk, false);
        BaseSpell().perks = c.spell;
        pattern.Build(BaseSpell(), progress);
        ASSERT_EQ(pattern.lanes.size(), c.lanes.size());
        for (size_t i = 0; i < c.lanes.size(); ++i) {
            const auto [offset, yaw, damage] = pattern.lanes[i];
            EXPECT_THAT((std::array{offset, yaw, damage}), Pointwise(FloatNear(0.01f), c.lanes[i]));
        }
    }

    // Shotgun prevails over Wave here: three lanes instead of nine. Their offsets and angles vary,
    // so only the limits are checked.
    BaseSpell().perks = {{Wave, 9, 1, 30}, {Shotgun, 2.5f, 0.4f}};
    pattern.Build(BaseSpell(), PerksProgress(CharConfig()));
    EXPECT_THAT(pattern.lanes, AllOf(SizeIs(3), Each(FieldsAre(FloatNear(0, 0.75f), FloatNear(0, 9), 0.4f))));
}

// Whom a throw along +z hits, of four dummies: at 3 and 6 ahead, beside the first, and behind the thrower.
struct Reach {
    // It becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    std::vector<SpellPerk> spell;
    std::vector<PerkType> perks;
    bool wallAhead;  // between the first two
    // The expected damage of each hit in order of arrival, listed in the order of the dummies
    // above; an omitted list means no hit.
    std::array<std::vector<int64_t>, 4> hits;
};

class ReachTest : public ProjectileTest, public WithParamInterface<Reach> {};

TEST_P(ReachTest, HitsWhomItShould) {
    const Reach& c = GetParam();
    EnterSandbox(c.wallAhead ? Wall(4.5f) : "");
    // The order must match Reach::hits. The wall of some cases, at 4.5, stands between the first
    // two.
    const std::array dummies{&AddDummy({0, 0, 3}), &AddDummy({0, 0, 6}), &AddDummy({-2, 0, 2.2f}),
                             &AddDummy({0, 0, -1.2f})};
    for (const PerkType perk : c.perks) Upgrade(Me(), perk);
    BaseSpell().childSpell = Core::GameData->Spells.Find("ice_shard");
    // The long wait leaves time for rebounds and for the slow burns to finish, so the hit lists
    // are complete.
    Throw(c.spell, 3.5f);
    for (size_t i = 0; i < dummies.size(); ++i) {
        // The lists are compared in full, so one hit too many fails just like a missing one.
        std::vector<Matcher<int64_t>> wanted;
        for (const int64_t damage : c.hits[i]) wanted.push_back(HitFor(damage));
        EXPECT_THAT(dummies[i]->hits, ElementsAreArray(wanted)) << "dummy " << i;
    }
    // Nothing thrown may harm its thrower, neither a rebound nor a blast nor burning ground.
    EXPECT_EQ(Me().perksProgress->health, kPlentyOfHealth);
    EXPECT_FALSE(Scenes::Find<Bullet>()) << "it is not back in its pool";
}

// Burning shows the sums: 0.8 of 100 is 80, paid out as eight burns of 10. In WaveHitsOnce, four
// lanes of 75 reach the same dummy, yet it is hit for 75 and not 300.
const Reach kReaches[] = {
    {"Plain", {}, {}, false, {{{100}}}},
    {"BonusDamage", {{BonusDamage, 1.25f}}, {}, false, {{{125}}}},
    {"Piercing", {}, {BulletPlayersPenetration}, false, {{{100}, {100}}}},
    {"Weakening", {{PlayersPenetration}, {ChangeDamageAfterHit, 0.5f}}, {}, false, {{{100}, {50}}}},
    {"StoppedByAWall", {{PlayersPenetration}}, {}, true, {{{100}}}},
    {"BeamStoppedByAWall", {{PlayersPenetration}, {InstaBullet}}, {}, true, {{{100}}}},
    {"ThroughAWall", {{PlayersPenetration}, {ObstaclesPenetration}}, {}, true, {{{100}, {100}}}},
    {"ReboundBeatsPiercing",
     {{PlayersPenetration}, {ObstaclesPenetration}},
     {BulletObstaclesRebound},
     true,
     {{{100}, {}, {}, {100}}}},
    {"WaveHitsOnce", {{Wave, 4, 0.75f, 4}, {PlayersPenetration}}, {}, false, {{{75}, {75}}}},
    {"BlastSparesTheDirectTarget", {{AoeDamage, 0.5f, 2}}, {}, false, {{{100}, {}, {50}}}},
    {"Burning", {{FireDot, 0.8f}}, {}, false, {{{100, 10, 10, 10, 10, 10, 10, 10, 10}}}},
    {"BurningGround", {{FireArea, 1.5f, 0.125f}}, {}, false, {{{100, 13, 13}}}},
    {"IciclesSpareTheirSource", {{IcicleSplit}}, {}, false, {{{100}, {50}, {50}, {50}}}},
    {"BurnAura", {{BurnInRadius, 0.25f, 1.2f}, {PlayersPenetration}}, {}, false, {{{75}, {25, 75}}}},
    {"LightningChain", {}, {Lightning}, false, {{{100}, {25}, {25}, {25}}}},
};
INSTANTIATE_TEST_SUITE_P(Projectiles, ReachTest, ValuesIn(kReaches), [](const auto& info) { return info.param.name; });

TEST_F(ProjectileTest, ASlantedWallTurnsAReboundAside) {
    EnterSandbox(Wall(4, 45));
    // At 45 degrees the wall turns flight along +z into flight along -x, which leads to this
    // dummy. It stands far from the straight path, so only a rebound can reach it.
    Dummy& aside = AddDummy({-4, 0, 3.4f});
    Throw({{BulletObstaclesRebound}});
    EXPECT_THAT(aside.hits, SizeIs(1));
}

TEST_F(ProjectileTest, AutoAimBendsTowardWhoeverIsNear) {
    EnterSandbox();
    Dummy& off = AddDummy({2.5f, 0, 6});
    // The plain throw comes first as a control: it proves that the dummy is out of reach without
    // AutoAim.
    Throw();
    EXPECT_THAT(off.hits, IsEmpty());
    Throw({{AutoAim, 0.1f}});
    EXPECT_THAT(off.hits, SizeIs(1));
}

TEST_F(ProjectileTest, ASnowballGrowsAndATrailBurnsEveryMetre) {
    EnterSandbox();
    Dummy& far = AddDummy({0, 0, 7.85f});
    // The second range accepted below is the first one times 1.5.
    Throw({{Snowball}, {FireTrail, 3, 0.1f}}, 1);
    // It is hit after 7 metres, at a size of about 1.4.
    EXPECT_THAT(far.hits, ElementsAre(AnyOf(AllOf(Ge(135), Le(140)), AllOf(Ge(202), Le(210)))));
    // The namespace is needed because `using enum PerkType` also brings in an enumerator called
    // FireArea.
    const auto areas = Scenes::FindAll<ferro::FireArea>();
    ASSERT_THAT(areas, SizeIs(AnyOf(5, 6)));
    // With one area per metre, five areas span four metres from first to last.
    EXPECT_NEAR(areas.back()->Obj().Position().z - areas.front()->Obj().Position().z, float(areas.size() - 1), 0.01f);
}

TEST_F(ProjectileTest, SplitPiecesOnlyBurst) {
    EnterSandbox(Wall(4));
    Dummy& inTheWay = AddDummy({1.5f, 0, 3});
    Throw({{SplitBullet, 1}, {AoeDamage, 0.25f, 0.9f}});
    // A quarter of 100 shows that only the blast of a piece reached the dummy; a direct hit would
    // add an entry.
    EXPECT_THAT(inTheWay.hits, ElementsAre(HitFor(25)));
    EXPECT_THAT(Scenes::FindAll<Bullet>(), SizeIs(4));
}

TEST_F(ProjectileTest, NobodyIsLeftOutsideTheFieldByARideOrAWhirl) {
    EnterSandbox();
    Me().PlaceAt({0, 0, 18});
    Dummy& captive = AddDummy({0, 0, 20});
    // The wait ends in mid-ride, when the captive is still held and already past 24. A second
    // later it is free and back below 23.5.
    Throw({{Whirl, 0.5f}, {PlayersPenetration}}, 0.8f);
    EXPECT_TRUE(captive->isWhirlActive);
    EXPECT_GT(captive->Position().z, 24);
    RunSeconds(1);
    EXPECT_FALSE(captive->isWhirlActive);
    EXPECT_THAT(captive.hits, ElementsAre(1, HitFor(50)));
    EXPECT_THAT(captive->Position().z, AllOf(Gt(22), Lt(23.5f)));

    captive->PlaceAt(kZero);
    Throw({{StoneForm, 0.5f, 4}}, 0.8f);
    EXPECT_TRUE(Me().isStoneForm);
    EXPECT_GT(Me().Position().z, 24);
    RunSeconds(1);
    EXPECT_FALSE(Me().isStoneForm);
    EXPECT_THAT(Me().Position().z, AllOf(Gt(22), Lt(23.5f)));
}

TEST_F(ProjectileTest, AThrowersDeathRecallsWhatStillFlies) {
    EnterSandbox();
    Dummy &bot = AddDummy({0, 0, 8}), &me = WatchMe();
    bot->bot->Fire = true;
    // Without a bullet in the air the recall would go untested, so the test stops here if none
    // appears.
    ASSERT_TRUE(RunUntil([] { return Scenes::Find<Bullet>(); }, 1));
    bot->Suicide();
    RunSeconds(1.5f);
    EXPECT_THAT(me.hits, IsEmpty());
}

// Each spell of the table, formed from its elements, hurts a fighter ahead and does to them what its perks say.
TEST_F(ProjectileTest, EverySpellActs) {
    int formed = 0;
    for (const SpellData& spell : Core::GameData->Spells.all) {
        if (spell.elements.empty()) continue;
        SCOPED_TRACE(spell.stringId);
        ++formed;
        // A new sandbox for each spell keeps upgrades and statuses from carrying over to the next.
        EnterSandbox();
        for (const PerkType element : spell.elements) Upgrade(Me(), element);
        ASSERT_EQ(Me().Spell(), &spell);
        Dummy& target = AddDummy({0, 0, 3});
        // Some health has to be missing, or Lifesteal would have nothing to restore.
        Hurt(Me(), 1000);
        Press("Fire1");
        EXPECT_TRUE(RunUntil([&] { return !target.hits.empty(); }, 1));
        RunFrames(10);

        const auto has = [&](PerkType type) { return spell.GetPerkData(type) != nullptr; };
        const bool burning = std::ranges::count(target->statuses, CharStatus::FireDot, &BaseCharStatus::getType) > 0;
        EXPECT_EQ(burning, has(FireDot));
        EXPECT_EQ(target->isFrosted(), has(Frost));
        EXPECT_EQ(target->isStuned(), has(Stun));
        EXPECT_EQ(target->isWhirlActive, has(Whirl));
        // Dirt and Push are checked one way only: the perk must bring the effect, but the effect
        // may also appear without it. The checks around them work in both directions.
        EXPECT_TRUE(target->isDirted() || !has(Dirt));
        EXPECT_TRUE(target->Position().z > 3.5f || !has(Push));
        EXPECT_EQ(Me().perksProgress->health > kPlentyOfHealth - 1000, has(Lifesteal));
        EXPECT_EQ(Scenes::FindByName("Pickups/Health") != nullptr, has(HealDrop));
        EXPECT_EQ(Me().Position().z > 1, has(StoneForm));
    }
    // The count keeps the test from passing on a table whose spells were skipped.
    EXPECT_EQ(formed, 34);
}

}  // namespace
}  // namespace ferro
