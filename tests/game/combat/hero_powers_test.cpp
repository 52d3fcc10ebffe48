// Every active ability and passive, in a match against one foe who stands three metres ahead.
#include "engine/scene/scenes.h"
#include "game/bots/bot_controller.h"
#include "game/combat/pickups/bonuses_spawner.h"
#include "game/combat/pickups/dropped_items.h"
#include "game/combat/view/char_skin.h"
#include "game/combat/weapon/char_weapon.h"
#include "support/battle_test.h"

namespace ferro {
namespace {

using namespace ::testing;
using enum PerkType;

// Each case gets one PerkType as its parameter, and SetUp teaches it to my fighter before the body
// runs. Both suites below are aliases of this fixture, so a change in SetUp reaches abilities and
// passives alike.
class HeroPowersTest : public BattleTest, public WithParamInterface<PerkType> {
protected:
    // SetUp writes this into the perk's table entry, so the waits below can be derived from it
    // instead of from the tuned table.
    static constexpr float kReload = 20;

    void SetUp() override {
        EnterSandbox();
        // The result of the search is used unchecked, so the parameter must be a perk that the
        // table holds.
        std::ranges::find(Core::GameData->Perks.Perks, GetParam(), &PerkData::type)->reloadTime = kReload;
        Teach(GetParam());
        Me().perksProgress->gameLevel = 500;  // no kill brings a level, and with it a new max health
        // Half the health is taken away to leave room for healing. Healed() measures from exactly
        // this level, so the two must change together.
        Hurt(Me(), kPlentyOfHealth / 2, nullptr, Character::DamageSource::Suicide);
        foe = &AddDummy({0, 0, 3});
        me = &WatchMe();
        value = ValueOf(GetParam());
    }

    Character& Foe() const { return *foe->character; }
    // The fraction is cut off, not rounded: a value of 0.125 makes Times(100) 12.
    int64_t Times(float base) const { return int64_t(base * value); }
    static int64_t Healed() { return Me().perksProgress->health - kPlentyOfHealth / 2; }
    // An unboosted shot deals 100 and the plain walking speed is 4, so both factors read 1 when
    // nothing is active.
    static float DamageFactor() { return Me().weapon->getFinalDamage() / 100; }
    static float SpeedFactor() { return Me().GetMoveSpeed() / 4; }

    void Use() { Press("Action1"); }
    // Waits for a hit beyond those already counted, so it can be called twice in a row. Clearing
    // the shot delay lets the second shot leave at once.
    void HitFoe() {
        const size_t before = foe->hits.size();
        Me().weapon->ResetShotDelay();
        Press("Fire1");
        EXPECT_TRUE(RunUntil([&] { return foe->hits.size() > before; }, 1));
    }
    // The victims are new dummies off to the side, out of the line between me and the foe, and
    // each blow is credited to me.
    void Kill(int number) {
        for (int i = 0; i < number; ++i) Hurt(*AddDummy({9, 0, 9}).character, kPlentyOfHealth, &Me());
    }
    // The foe's bot holds fire for a moment, and 0.6 seconds then let the shot arrive. The call
    // thus uses up match time, which callers rely on when they wait for an effect to run out.
    bool FoeCanHitMe() {
        const size_t before = me->hits.size();
        Foe().weapon->ResetShotDelay();
        Foe().bot->Fire = true;
        RunFrames();
        Foe().bot->Fire = false;
        RunSeconds(0.6f);
        return me->hits.size() > before;
    }
    // The share of many small blows after which `happened` holds.
    float Share(const std::function<bool()>& happened) {
        int count = 0;
        for (int i = 0; i < 1000; ++i) {
            // Each round starts from the same state, with no hits, a running shot delay and a
            // clean foe, so `happened` judges this blow alone.
            me->hits.clear();
            Me().weapon->chosenSlot.shotDelayCounter = 1;
            Foe().SetDirted(false);
            Hurt(Me(), 1, &Foe());
            count += happened();
        }
        // 250 blows out of 1000 give 0.25. The standard deviation is at most about 0.016, so the
        // tolerance of 0.05 used below is about three of them.
        return float(count) / 1000;
    }

    Dummy *foe = nullptr, *me = nullptr;
    // Its meaning depends on the perk: a factor for damage or speed, a chance, an amount of
    // health, or a duration in seconds.
    float value = 0;
};

using AbilityTest = HeroPowersTest;

// A case that breaks out of the switch goes on to the shared check at the end, which needs me
// alive and the ability in slot 0.
TEST_P(AbilityTest, Acts) {
    switch (GetParam()) {
        case Dash:
        case ShadowDash:
            // The foe is moved out of the way, so the dash along z is free to cover its 2.9 metres
            // or so.
            Foe().PlaceAt({9, 0, 0});
            Use();
            // One blow falls during the dash and one after it. ShadowDash lets the first leave no
            // hit, so one is recorded instead of two.
            Hurt(Me(), 10);
            RunSeconds(1);
            Hurt(Me(), 10);
            EXPECT_NEAR(Me().Position().z, 2.9f, 0.3f);
            EXPECT_THAT(me->hits, SizeIs(GetParam() == Dash ? 2 : 1));
            break;
        case AttackDash:
            Use();
            RunSeconds(0.5f);
            EXPECT_THAT(foe->hits, ElementsAre(HitFor(Times(100))));
            break;
        case Wall:
        case Shield:
            Use();
            EXPECT_FALSE(FoeCanHitMe());
            // My own shot must still get through while the foe's is stopped. These two steps take
            // time as well, so waiting `value` seconds more goes past the end of the protection.
            HitFoe();
            RunSeconds(value);
            EXPECT_TRUE(FoeCanHitMe());
            break;
        case Invisiable:
            Use();
            EXPECT_TRUE(Me().IsInvisiable && Me().skin->IsOffScreen());
            // Attacking is what ends the invisibility, with no wait for a timer.
            HitFoe();
            EXPECT_FALSE(Me().IsInvisiable || Me().skin->IsOffScreen());
            break;
        case AstralForm:
            Use();
            EXPECT_FLOAT_EQ(SpeedFactor(), 1.5f);
            EXPECT_FALSE(FoeCanHitMe());
            RunSeconds(value);
            EXPECT_TRUE(FoeCanHitMe());
            break;
        case MeleeAttack:
        case MeleeStun:
        case CircleAttack:
        case Frostbite: {
            // `round` leans on the order of PerkType: from CircleAttack on, an attack also reaches
            // whoever stands behind.
            const bool round = GetParam() >= CircleAttack, stuns = GetParam() == MeleeStun || GetParam() == Frostbite;
            Dummy &near = AddDummy({0.5f, 0, 1.8f}), &behind = AddDummy({0, 0, -4}), &far = AddDummy({5, 0, 0});
            Use();
            for (const auto& [dummy, reached] :
                 {std::pair{&near, true}, {&behind, round}, {&far, false}, {me, false}}) {
                EXPECT_EQ((*dummy)->isStuned(), reached && stuns);
                // The bool serves as the expected count, 1 or 0, and Each accepts an empty list.
                // For CircleAttack the dummy behind has one hit and no stun; for Frostbite it is
                // stunned without a hit.
                EXPECT_THAT(dummy->hits, AllOf(SizeIs(reached && !stuns), Each(HitFor(Times(100)))));
            }
            break;
        }
        case Rage:
            Use();
            Me().weapon->chosenSlot.shotDelayCounter = 3;
            RunSeconds(1);
            // A delay of 3 drops to 1 within one second, so it runs down at twice the normal rate.
            EXPECT_NEAR(Me().weapon->chosenSlot.shotDelayCounter, 1, 0.01f);
            EXPECT_FLOAT_EQ(DamageFactor(), 1.5f);
            RunSeconds(value);
            EXPECT_FLOAT_EQ(DamageFactor(), 1);
            break;
        case SummonZombie:
        case SummonElemental: {
            Use();
            // The first two in the room are the foe and I, so everyone after them was summoned.
            const auto summons = std::vector(GameCore::PlayersInRoom.begin() + 2, GameCore::PlayersInRoom.end());
            ASSERT_THAT(summons, SizeIs(GetParam() == SummonZombie ? 3 : 1));
            EXPECT_NEAR(double(summons[0]->perksProgress->maxHealth), double(Times(kPlentyOfHealth)), 1);
            // Little health is left to the foe, so the summons can finish it within the eight
            // seconds. The kill counts as mine.
            Foe().perksProgress->health = 60;
            EXPECT_TRUE(RunUntil([this] { return Foe().isDead(); }, 8));
            EXPECT_EQ(Me().Kills, 1);
            EXPECT_THAT(me->hits, IsEmpty());
            Hurt(Me(), kPlentyOfHealth);
            RunSeconds(0.1f);
            EXPECT_TRUE(std::ranges::all_of(summons, &Character::isDead));
            return;
        }
        default: FAIL();
    }
    // It is not ready again yet.
    const float left = Me().weapon->actionSlots[0].actionDelayCounter;
    // A press during the reload must not restart it: the counter has to be lower than before, yet
    // still above zero.
    Use();
    EXPECT_THAT(Me().weapon->actionSlots[0].actionDelayCounter, AllOf(Gt(0), Lt(left)));
}

using PassiveTest = HeroPowersTest;

TEST_P(PassiveTest, Acts) {
    switch (GetParam()) {
        case pVampiric:
            // Two hits heal only once, because the second falls within the reload. A hit after
            // kReload heals again.
            HitFoe(), HitFoe();
            EXPECT_EQ(Healed(), Times(100));
            RunSeconds(kReload);
            HitFoe();
            EXPECT_EQ(Healed(), 2 * Times(100));
            break;
        case pAbsorption:
            Kill(2);
            EXPECT_EQ(Healed(), Times(1));
            break;
        case pPassion:
        case pBloodLust:
            GetParam() == pPassion ? (HitFoe(), HitFoe()) : Kill(2);
            // Two triggers add up here, while the speed passives below multiply. With a value of
            // 1.5 that would be 3 against 2.25.
            EXPECT_FLOAT_EQ(DamageFactor(), 2 * value);
            RunSeconds(kReload + 0.1f);
            EXPECT_FLOAT_EQ(DamageFactor(), 1);
            break;
        case pPursuit:
        case pExcitement:
            GetParam() == pPursuit ? (HitFoe(), HitFoe()) : Kill(2);
            EXPECT_FLOAT_EQ(SpeedFactor(), value * value);
            RunSeconds(kReload + 0.1f);
            EXPECT_FLOAT_EQ(SpeedFactor(), 1);
            break;
        case pAdrenalin:
            HitFoe();
            // The hit on the foe has just changed what the next blow does to me. Once the reload
            // time is over, the same blow costs the full 100.
            Hurt(Me(), 100);
            RunSeconds(kReload + 0.1f);
            Hurt(Me(), 100);
            EXPECT_THAT(me->hits, ElementsAre(Times(100), 100));
            break;
        case pMurderer:
            Kill(3);
            RunSeconds(10);
            EXPECT_FLOAT_EQ(DamageFactor(), value * value * value);
            break;
        case pEvasion: EXPECT_NEAR(Share([this] { return me->hits.empty(); }), value, 0.05f); break;
        case pRevenge:
            // Share has just set a shot delay, so a weapon in hand after the blow is the work of
            // the passive.
            EXPECT_NEAR(Share([] { return Me().weapon->chosenSlot.hasWeaponInHands(); }), value, 0.05f);
            break;
        case pCurse: EXPECT_NEAR(Share([this] { return Foe().isDirted(); }), value, 0.05f); break;
        case pImmortality:
            EXPECT_FALSE(Hurt(Me(), kPlentyOfHealth));
            RunSeconds(4.9f);
            // The protection is bracketed from both sides: it still holds after 4.9 seconds and is
            // gone after 5.1.
            EXPECT_FALSE(Hurt(Me(), kPlentyOfHealth));
            RunSeconds(0.2f);
            EXPECT_TRUE(Hurt(Me(), 1));
            break;
        // Nothing has to trigger it here, since SetUp already left me at half health.
        case pBerserk: EXPECT_FLOAT_EQ(DamageFactor(), 1.5f); break;
        case pCollector:
            GameCore::Bonuses->MaxBonuses = 1;
            GameCore::Bonuses->OnJoinedRoomCustom();
            Me().PlaceAt(Scenes::FindByName(Core::GameSettings->Templates.pointTemplates[0])->Position());
            RunSeconds(0.15f);
            EXPECT_EQ(Healed(), Times(1));
            break;
        case pAlchemist:
            GameCore::Healths->SpawnHealthItem(kUp, 1, nullptr, nullptr);
            RunSeconds(0.1f);
            EXPECT_EQ(Healed(), Times(100));
            break;
        case pFlameAura:
            // Earlier burns are dropped, so the list covers exactly two seconds at one burn each.
            foe->hits.clear();
            RunSeconds(2);
            EXPECT_THAT(foe->hits, ElementsAre(HitFor(Times(1)), HitFor(Times(1))));
            break;
        case pFieryFootprints:
            Me().PlaceAt({5, 0, 0});
            RunFrames();
            Me().PlaceAt({9, 0, 0});
            Foe().PlaceAt({5, 0, 0});
            RunSeconds(6);
            EXPECT_THAT(foe->hits, ElementsAre(20, 20, 20, 20));
            EXPECT_THAT(me->hits, IsEmpty());
            break;
        default: FAIL();
    }
}

// Both ends are included, and each number between them must be a PerkType with a case above, or
// its test ends in FAIL.
auto Between(PerkType first, PerkType last) {
    std::vector<PerkType> types;
    for (int type = int(first); type <= int(last); ++type) types.push_back(PerkType(type));
    std::erase(types, TimeFreeze);  // it does nothing
    return ValuesIn(types);
}

std::string NameOf(const TestParamInfo<PerkType>& info) {
    return std::string(EnumName(info.param));
}

INSTANTIATE_TEST_SUITE_P(Heroes, AbilityTest, Between(Dash, SummonElemental), NameOf);
INSTANTIATE_TEST_SUITE_P(Heroes, PassiveTest, Between(pVampiric, pFieryFootprints), NameOf);

using HeroLevelsTest = BattleTest;

// Each ten levels are a quality, and qualities 2 to 5 open the first ability, the first passive, the second ability
// and the second passive.
TEST_F(HeroLevelsTest, EachQualityOpensTheNextAbilityOrPassive) {
    EnterSandbox();
    const int hero = Core::Player->CurrentSkin();
    const SkinData& data = Core::GameData->GetSkin(hero);
    // The loop below reads entries 0 and 1 of both lists, so the test stops here if either is
    // shorter.
    ASSERT_EQ(data.skinActives.size(), 2);
    ASSERT_EQ(data.skinPassives.size(), 2);
    const PerksData& perks = Core::GameData->Perks;
    SkinsUpgrades& levels = Core::Player->Skins();
    levels.Update();
    // The levels lie on both sides of each border: 20 is the last of quality 2 and 21 the first of
    // quality 3. They must ascend, because the loop can only raise a level.
    const struct {
        int level;
        size_t actives, passives;
    } cases[] = {{10, 0, 0}, {11, 1, 0}, {20, 1, 0}, {21, 1, 1}, {30, 1, 1},
                 {31, 2, 1}, {40, 2, 1}, {41, 2, 2}, {50, 2, 2}};
    for (const auto& c : cases) {
        while (levels.GetSkinLevel(hero) < c.level) levels.UpgradeSkin(hero);
        const CharSkin& skin = *Me().skin;
        for (size_t i = 0; i < 2; ++i) {
            // Null stands for a slot that is still closed. Addresses are compared, so the skin
            // must hand out the table's own record and not a copy.
            const PerkData* active = i < c.actives ? &perks.GetPerk(data.skinActives[i]) : nullptr;
            const PerkData* passive = i < c.passives ? &perks.GetPerk(data.skinPassives[i]) : nullptr;
            EXPECT_EQ(skin.GetSkinActive(int(i)), active) << "level " << c.level;
            EXPECT_EQ(skin.GetSkinPassive(int(i)), passive) << "level " << c.level;
        }
    }
}

}  // namespace
}  // namespace ferro
