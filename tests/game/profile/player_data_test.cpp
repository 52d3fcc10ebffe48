/*
 * Checks the rules a player's profile keeps while it changes: how changes are counted, money and
 * experience are booked, arenas open, and equipment is worn, renumbered and upgraded. The tests
 * act on the global Player() over the loaded game tables, and some alter a table first to get
 * numbers that are easy to follow. Several watch the version or an event beside the value itself,
 * because a refused or needless call must not count as a change.
 */
#include <gmock/gmock.h>

#include "engine/os/prefs_store.h"
#include "game/profile/profile_news.h"
#include "support/tables_test.h"

namespace ferro {
namespace {

using ::testing::ElementsAre;
using ::testing::Key;
using ItemType = PlayerEquipmentItemType;
using EquipSlot = PlayerEquipSlotType;
using PlayerDataTest = TablesTest;

// Each CallOnChanged raises the event and the version, None and repeats included, so four calls
// give 4. The stored list names a field once however often it changed, and it outlives Restart.
TEST_F(PlayerDataTest, ChangesAreCountedAndListedAcrossRestarts) {
    int raised = 0;
    Player().OnChanged.Subscribe(this, [&] { ++raised; });
    Player().CallOnChanged(PlayerDataField::None);
    // None has no record of its own, so the dictionary exists but is empty. After
    // ResetChangedFields there is no dictionary at all, and the two must stay distinguishable.
    EXPECT_TRUE(Player().GetDict().value().empty());
    for (const auto field : {PlayerDataField::Equip, PlayerDataField::Balance, PlayerDataField::Balance})
        Player().CallOnChanged(field);
    EXPECT_EQ(raised, 4);
    EXPECT_EQ(Player().Version(), 4);

    Restart();
    EXPECT_EQ(PrefsStore::GetString("changedFields"), "None,Equip,Balance");
    EXPECT_THAT(Player().GetDict().value(), ElementsAre(Key("Balance"), Key("Equipment")));
    Player().ResetChangedFields();
    EXPECT_FALSE(Player().GetDict());
}

TEST_F(PlayerDataTest, EachCurrencyHasItsOwnPurse) {
    using enum MoneyType;
    const MoneyType purses[] = {Soft, Hard, Key1, Key2, PortalCrystals, RewardAds};
    for (const MoneyType type : purses) {
        Player().AddMoney(type, 10, "test", "test");
        const int64_t version = Player().Version();
        // Asking for 11 with 10 in the purse is refused whole: nothing is taken and the version
        // stands still.
        EXPECT_FALSE(Player().SpendMoney(type, 11, "test", "test"));
        EXPECT_EQ(Player().Version(), version);
        EXPECT_TRUE(Player().SpendMoney(type, 3, "test", "test"));
        EXPECT_EQ(Player().GetMoney(type), 7);
    }
    // Offers and energy have no purse: what they are given goes nowhere.
    for (const MoneyType type : {Offer, Energy}) {
        Player().AddMoney(type, 5, "test", "test");
        EXPECT_EQ(Player().GetMoney(type), 0) << EnumName(type);
    }
    for (const MoneyType type : purses) EXPECT_EQ(Player().GetMoney(type), 7) << EnumName(type);
    // Even without a purse the two differ at a price of zero: Offer never has enough, while
    // spending 0 Energy succeeds.
    EXPECT_FALSE(Player().EnoughMoney(Offer, 0));
    EXPECT_TRUE(Player().SpendMoney(Energy, 0, "test", "test"));
    EXPECT_FALSE(Player().SpendMoney(Energy, 1, "test", "test"));
}

TEST_F(PlayerDataTest, ExperienceCrossesLevelsAndTheEndOfTheTable) {
    Core::GameData->Levels.expForLevel = {0, 100, 200};
    std::vector<int> announced;
    ProfileNews::onExpGain.Subscribe(this, [&](int level, int exp, int gain, int need) {
        announced = {level, exp, gain, need};
    });
    EXPECT_FALSE(Player().AddExp(99));
    // From 99 points at level 0, 1 point completes the 100 for level 1, 200 more reach level 2 and
    // 700 reach level 3, leaving 1199. The 700 is not in the table, which has ended by then.
    EXPECT_TRUE(Player().AddExp(1 + 200 + 700 + 1199));
    // The event carries the state before the gain: level 0 with 99 of 100 points, and the whole
    // 2100 at once.
    EXPECT_THAT(announced, ElementsAre(0, 99, 2100, 100));
    EXPECT_EQ(Balance().Level, 3);
    EXPECT_EQ(Balance().Exp, 1199);
    EXPECT_EQ(LevelsData().GetExpForLevel(1), 100000);
}

TEST_F(PlayerDataTest, ArenasOpenInOrderAndLeaguesFollowEachOther) {
    const WorldsData& worlds = Core::GameData->Worlds;
    EXPECT_EQ(worlds.GetNextArena(112)->id, 113);
    EXPECT_EQ(worlds.GetNextArena(113), nullptr);
    EXPECT_EQ(worlds.GetUnlockedWorldByArena(113)->id, 2);
    EXPECT_EQ(worlds.GetArenaIndex(211), -1);
    EXPECT_FALSE(Player().IsArenaUnlocked(121));

    // Each arena must already be open when its turn comes, so completing one has to open the next,
    // across worlds and leagues too.
    for (const ArenaData* arena : worlds.AllArenas()) {
        ASSERT_TRUE(Player().IsArenaUnlocked(arena->id)) << arena->id;
        ASSERT_TRUE(Player().CompleteArana(arena->id));
    }
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_EQ(popups[1].type, RewardType::LeagueUnlock);
    EXPECT_EQ(popups[1].valueInt, 2);
    EXPECT_FALSE(Player().CompleteArana(311));
    EXPECT_EQ(Player().CompleteArenasNumber(1), 3);
    EXPECT_FALSE(Player().IsArenaComplete(111));
    EXPECT_TRUE(Player().IsArenaComplete(111, 0));

    // League 7 is past the end, so the lookup settles on index 2. World 9 and arena 99 fall back
    // to the first of each, while (6, 2) gives [5][2]: worlds count from 1, arenas from 0.
    Balance().currentLeague = 7;
    const ArenaBotSettings& bots = Core::GameSettings->ArenaBots;
    EXPECT_EQ(worlds.GetArenaIndex(312), 1);
    EXPECT_EQ(&bots.GetBotForArena(9, 99), &bots.leagues[2].worlds[0][0]);
    EXPECT_EQ(&bots.GetBotForArena(6, 2), &bots.leagues[2].worlds[5][2]);
}

TEST_F(PlayerDataTest, AFreshProfileWearsTheDefaultsWithoutBadges) {
    int notable = 0;
    ProfileNews::onNotableItem.Subscribe(this, [&](const PlayerEquipmentItem&) { ++notable; });
    PlayerEquipment& equipment = Player().Equipment();
    // The starting weapon and armour are created and put on here with ids 1 and 2, yet raise no
    // onNotableItem; the weapon added at the end does.
    equipment.CheckCurrentEquip();
    EXPECT_THAT((std::array{equipment.w, equipment.a, equipment.n, notable}), ElementsAre(1, 2, 2, 0));

    const StatsContainer& hero = Core::GameData->GetSkin(1).stats;
    Core::WeaponsData->Weapons[0].bonusStats.damage = 100;
    equipment.AddItemUpgradePoints(1, 12);
    // Twelve points give upgrade level 1, a factor of 1.2, so the bonus of 100 becomes 120. The
    // hero's own damage is added unscaled.
    EXPECT_EQ(equipment.GetStats().damage, 120 + hero.damage);
    EXPECT_EQ(equipment.GetStats().health, Core::GameData->Equip.defaultArmor.bonusStats.health + hero.health);
    equipment.AddWeapon(2);
    EXPECT_EQ(notable, 1);
}

TEST_F(PlayerDataTest, RenumberingKeepsWhatIsWornAndWearsNothingElse) {
    PlayerEquipment& equipment = Player().Equipment();
    equipment.d.Edit() = {{ItemType::r, 1, 3}, {ItemType::w, 1, 5}, {ItemType::a, 1, 9}};
    equipment.w = 5;
    equipment.a = 9;
    equipment.r1 = 2;  // a ring that is gone, and the weapon's new id
    // Ids are dealt anew by row, so 3, 5 and 9 become 1, 2 and 3. Worn ids must be matched against
    // the old numbers, or r1 = 2 would put the weapon on as a ring.
    equipment.OptimizeIds();
    EXPECT_THAT((std::array{equipment.w, equipment.a, equipment.r1, equipment.n}), ElementsAre(2, 3, 0, 5));
    const int64_t version = Player().Version();
    equipment.OptimizeIds();
    EXPECT_EQ(Player().Version(), version);
}

TEST_F(PlayerDataTest, ARingWithoutASlotReplacesTheLesserOne) {
    PlayerEquipment& equipment = Player().Equipment();
    const auto ring = [&](int id) { return equipment.AddItem(*Core::GameData->Equip.GetItem(id, ItemType::r)); };
    const auto rare = ring(5), common = ring(1), otherRare = ring(6), last = ring(2);
    equipment.EquipItem(rare, EquipSlot::ring1);
    equipment.EquipItem(common, EquipSlot::none);
    EXPECT_FALSE(common.IsItemEquiped());
    equipment.EquipItem(common, EquipSlot::ring2);
    // The slots hold items 5 and 1 at this point, and the newcomer takes the place of item 1.
    equipment.EquipItem(otherRare, EquipSlot::none);
    EXPECT_TRUE(otherRare.IsItemEquiped(EquipSlot::ring2));
    equipment.EquipItem(last, EquipSlot::none);
    EXPECT_TRUE(last.IsItemEquiped(EquipSlot::ring1));
}

TEST_F(PlayerDataTest, UpgradePointsBecomeLevelsAndLevelsNeverCompound) {
    // With q2, 49 points are still level 1 and 50 are level 2. The worth is 20 for q2 or 10 for
    // q1, times the level plus one: (9 + 1) * 10 = 100 in the last row.
    const struct {
        Quality quality;
        int points, level, worth;
        int64_t damage;
    } cases[] = {{Quality::q2, 24, 0, 20, 1000},
                 {Quality::q2, 49, 1, 40, 1200},
                 {Quality::q2, 50, 2, 60, 1411},
                 {Quality::q1, 1000, 9, 100, 2739}};
    StatsContainer stats;
    stats.damage = 1000;
    for (const auto& c : cases) {
        EXPECT_EQ(EquipUpgradeData::getLevelFromUpgradePoints(c.quality, c.points), c.level);
        EXPECT_EQ(EquipUpgradeData::getPointFromDestroy(c.quality, c.points), c.worth);
        // The same container serves all cases, so ApplyLevel has to start from the base of 1000
        // each time. Scaling the previous result would turn level 2 into 1200 * 1.411, about 1693.
        stats.ApplyLevel(c.level);
        EXPECT_EQ(stats.damage, c.damage);
    }
    // Damage and moveSpeed are the stats given a value here, and just these two get a row. Speed
    // is shown times 100, so 4.3 reads as 430.
    stats.moveSpeed = 4.3f;
    ASSERT_EQ(stats.Rows().size(), 2u);
    EXPECT_EQ(stats.Rows()[1].value, "430");
}

}  // namespace

}  // namespace ferro
