// The sums that screens do on their own: run rewards, merge quotes and perk descriptions.
#include "game/data/game_data.h"
#include "game/ui/equipment/ui_equip_upgrade.h"
#include "game/ui/heroes/perk_widgets.h"
#include "game/ui/results/run_rewards.h"
#include "support/tables_test.h"

namespace ferro {
namespace {

// killsFactor is a fraction here, unlike in a round table of whole numbers, so that cutting a term
// can be told from cutting the sum.
constexpr GameRewardData kRules{
    .expToSoftFactor = 1.5f, .baseExpReward = 100, .killsFactor = 2.5f, .levelFactor = 10, .timeFactor = 0.25f};

// Rewards are listed as coins, experience, portal crystals and the multiplier for watching an ad.
TEST(RunRewards, FollowTheRun) {
    struct Case {
        const char* what;
        RunRewards::Run run;
        RunRewards rewards;
    };
    // In the first case 3 * 2.5 = 7.5 counts 7 and 63 / 4 = 15.75 counts 15, so 100 + 7 + 20 + 15
    // = 142, and 142 * 1.5 = 213 coins. Without kills and level, 8 seconds give 100 + 2 - 20 - 20
    // = 62. The even-number case has 63 before its bonus, and both 63 * 1.5 sums are 94.5, which
    // becomes 94. The gold bonus rounds up: 93 * 1.25 = 116.25 pays 117.
    const Case cases[] = {
        {"each term is cut", {.seconds = 63, .kills = 3, .level = 2, .portalCrystals = 4}, {213, 142, 4, 2}},
        {"no kills and no level cost a fifth each", {.seconds = 8}, {93, 62, 0, 4}},
        {"two thirds of the base end the larger multiplier", {.seconds = 28}, {101, 67, 0, 2}},
        {"a half goes to the even number, and coins ignore the bonus",
         {.seconds = 12, .expFactor = 1.5f},
         {94, 94, 0, 2}},
        {"the gold bonus", {.seconds = 8, .goldFactor = 1.25f}, {117, 62, 0, 4}},
        {"a poor run", {.seconds = 8, .expFactor = 0.5f}, {93, 31, 0, 6}},
        {"the first run always levels up", {.seconds = 2, .firstLevelExp = 100}, {180, 120, 0, 2}},
    };
    for (const Case& c : cases) {
        const RunRewards got = RunRewards::For(c.run, kRules);
        EXPECT_EQ(got, c.rewards) << c.what << ": " << got.soft << " coins, " << got.exp << " experience, x"
                                  << got.adMultiplier;
    }
}

// The consolation is random within 5 to 19, hence the hundred tries. The 30 kills would be worth
// 75 by the usual sum and must not show.
TEST(RunRewards, AVeryShortRunGetsAConsolationWhateverItsKills) {
    for (int i = 0; i < 100; ++i) {
        const RunRewards got = RunRewards::For({.seconds = 4, .kills = 30}, kRules);
        EXPECT_TRUE(got.exp >= 5 && got.exp <= 19) << got.exp;
        EXPECT_EQ(got.adMultiplier, 10);
    }
}

using MergeQuoteTest = TablesTest;

TEST_F(MergeQuoteTest, ChargesOnlyForPointsUpToTheHighestLevel) {
    const auto common = [](int points) { return PlayerEquipmentItem{PlayerEquipmentItemType::w, 1, 0, points}; };
    // A level takes 12 points, so this is the total at which an item can grow no further.
    const int full = Core::GameData->Equip.maxEquipLevel * 12;
    struct Case {
        int targetPoints;
        std::vector<PlayerEquipmentItem> merged;
        int price, reachedLevel;
        float progress;
        bool atMax;
    };
    // A point costs 75. A merged item without points still gives 10, hence 750 and a progress of
    // 10 / 12; two with 12 points give 20 each, which lifts 20 to 60, exactly level 5. One point
    // below the top only that point is charged, whatever the merged item could give, and progress
    // reads 0 at the highest level.
    const Case cases[] = {
        {0, {common(0)}, 750, 0, 10.f / 12, false},
        {20, {common(12), common(12)}, 3000, 5, 0, false},
        {full - 1, {common(24)}, 75, full / 12, 0, true},
        {full, {}, 0, full / 12, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.targetPoints);
        const MergeQuote quote = MergeQuote::For(common(c.targetPoints), c.merged);
        EXPECT_EQ(quote.upgradePrice, c.price);
        EXPECT_EQ(quote.reachedLevel, c.reachedLevel);
        EXPECT_FLOAT_EQ(quote.progress, c.progress);
        EXPECT_EQ(quote.itemHasMaxLevel, c.atMax);
    }
}

TEST(PerkDescription, ShowsEachKindOfValueAsPlayersReadIt) {
    using enum PerkType;
    // The third column is a level counted from zero. Damage multiplies its steps up to that level,
    // 1.1 * 1.1 * 1.1 = 1.331, and shows the gain, 33; adding them would show 30. Factors below
    // one show what they take off, so 0.85 reads 15, while Dash shows its number as it is.
    // CritChance gets 15 at level 3 although its table holds 0.
    const std::tuple<PerkType, std::vector<float>, int, const char*> cases[] = {
        {Damage, {1.1f, 1.1f, 1.1f}, 2, "33"},
        {CritChance, {0}, 3, "15"},
        {MaxHealth, {1, 1.25f}, 1, "25"},
        {MoveSpeed, {0.08f}, 0, "8"},
        {ReloadSpeed, {0.85f}, 0, "15"},
        {LowerDamageFromTraps, {0.7f}, 0, "30"},
        {Dash, {1.1f}, 0, "1.1"},
    };
    for (const auto& [type, values, level, shown] : cases) {
        PerkData perk;
        perk.type = type;
        perk.upgrades = values;
        EXPECT_EQ(UIPerkInfo::DescribedValue(perk, level), shown) << EnumName(type);
    }
}

}  // namespace
}  // namespace ferro
