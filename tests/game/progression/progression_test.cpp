/*
 * Checks what moves a player forward: rewards, chests, hero levels, the spell book, daily quests,
 * the miner and energy. The tests call the managers held in Core and then read the result from the
 * profile, since that is where rewards, quest counts and gems end up. Time passes only through
 * WallClock::Shift, whose steps add up, so waits of hours take no real time. Several tables of
 * cases run on one profile, and their order is part of the test.
 */
#include <set>

#include "engine/os/app.h"
#include "game/progression/miner_manager.h"
#include "game/progression/quests_manager.h"
#include "support/tables_test.h"

namespace ferro {
namespace {

using ProgressionTest = TablesTest;

// Each row gives a reward, a check on the profile and the first popup expected, with {} for none.
// The rows build on each other: item index 1 and the counts of 2 and 3 items hold only because
// earlier rows added theirs.
TEST_F(ProgressionTest, RewardsReachTheProfileAndThePopup) {
    using enum RewardType;
    const auto items = [] { return std::ssize(Player().Equipment().itemsData()); };
    int64_t versionBefore = 0;
    const struct {
        Reward reward;
        std::function<bool()> granted;
        std::optional<RewardType> popup;
    } cases[] = {
        {{MoneySoftByLevel, 100}, [] { return Balance().SoftMoney == 200; }, MoneySoftByLevel},
        {{Key2, 2}, [] { return Balance().Key2 == 2 && Balance().Key1 == 0; }, Key2},
        {{SkinUnlock, 0, 17}, [] { return Player().HasSkin(17) && Player().CurrentSkin() == 17; }, SkinUnlock},
        {{RandomHero, 0}, [] { return Player().CurrentSkin() >= 2 && Player().CurrentSkin() <= 6; }, SkinUnlock},
        {{HeroCard, 3, 13}, [] { return Player().HasSkin(13) && Player().Skins().GetCardsNumber(13) == 3; }, {}},
        {{RandomWeapon, 0}, [] { return Player().Equipment().GetItemByIndex(0)->c <= 5; }, WeaponUnlock},
        {{EquipItem, 1, 7}, [] { return Player().Equipment().GetItemByIndex(1)->GetItemName() == "equip_ring_name_7"; }, EquipItem},
        {{EquipItem, 1, 404}, [&] { return items() == 2; }, {}},
        {{Offer, 0, 1}, [&] { return Player().HasSkin(9) && items() == 3 && Balance().HardMoney == 50; }, {}},
        {{NoAds, 0}, [] { return Balance().NoAds && Balance().HardMoney == 50; }, MoneyHard},
        {{Energy, 5}, [&] { return Player().Version() == versionBefore; }, {}},  // switched off: nothing changes
        {{UnlockSkinInApp, 0}, [] { return !Player().HasSkin(0); }, {}},
        {Core::GameData->GetAppStoreProductById("hero_ferrox")->rewards[0], [] { return Player().HasSkin(20); }, {}},
    };
    // The rewards above are already built when the level is set. MoneySoftByLevel pays its 100 as
    // 200 at level 3, and as 1000 at level 40 below.
    Balance().Level = 3;
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.reward.type));
        popups.clear();
        // The Energy row reads this through its captured reference, so it has to be set before
        // Take.
        versionBefore = Player().Version();
        c.reward.Take(true, "test", false);
        EXPECT_TRUE(c.granted());
        EXPECT_EQ(popups.empty() ? std::nullopt : std::optional(popups[0].type), c.popup);
    }
    Balance().Level = 40;
    EXPECT_EQ(Reward(MoneySoftByLevel, 100).FinalNumber(), 1000);
}

// The number of chests opened so far decides what can come out: just q3 at 0, no q5 at 4, and q5
// possible from 5. The 500 draws make it very unlikely that a possible quality is missed.
TEST_F(ProgressionTest, TheFirstGoldenChestsAreTameAndEmptyQualitiesFallBack) {
    ChestsData& chests = Core::GameSettings->Chests;
    const auto qualities = [&](int opened) {
        Player().Stats().Chest2Opened = opened;
        std::set<Quality> seen;
        for (int i = 0; i < 500; ++i) seen.insert(chests.GetRandomQualityForCase(MoneyType::Key2));
        return seen;
    };
    EXPECT_EQ(qualities(0), std::set{Quality::q3});
    EXPECT_FALSE(qualities(4).contains(Quality::q5));
    EXPECT_TRUE(qualities(5).contains(Quality::q5));

    Core::GameData->Equip.items.clear();
    Core::WeaponsData->Weapons.resize(1);
    // Init has to run again, because the item tables have just shrunk. With no q4 item left, the
    // draw must still return something, here the one remaining weapon.
    chests.Init();
    EXPECT_EQ(chests.GetRandomItemByQuality(Quality::q4)->weapon->id, 1);
}

TEST_F(ProgressionTest, HeroLevelsSetPricesRanksAndCards) {
    SkinsUpgrades& heroes = Player().Skins();
    EXPECT_FALSE(heroes.GetUpgradePrice(1));
    // Before Update hero 1 has no price. Afterwards a hero starts at the first level of its
    // quality, which is 21 for hero 9.
    heroes.Update();
    EXPECT_EQ(heroes.GetSkinLevel(9), 21);
    // The price grows by a tenth per level and doubles once the second ten begins: 100 * 1.1^8 is
    // 214 at level 9, and 100 * 1.1^10 * 2 is 519 at level 11. Levels 10 and 20 are rank-ups,
    // which ask for cards and have an empty bar range.
    const struct {
        int level, price, cards, barFrom, barTo;
    } cases[] = {{1, 100, 0, 0, 10}, {9, 214, 0, 0, 10}, {10, 236, 5, 0, 0}, {11, 519, 0, 10, 20}, {20, 1223, 10, 0, 0}};
    // Levels only go up, so the cases must be listed in rising order. UpgradeSkin itself asks for
    // no cards, as the step from 10 to 11 shows.
    for (const auto& c : cases) {
        while (heroes.GetSkinLevel(1) < c.level) heroes.UpgradeSkin(1);
        EXPECT_EQ(heroes.GetUpgradePrice(1)->priceValue, c.price);
        EXPECT_EQ(heroes.IsUpgradeCardsRequired(1) ? heroes.GetCardsNumberForUpgrade(1) : 0, c.cards);
        EXPECT_EQ(heroes.GetLevelForQualityUpgradeMinus1(1), c.barFrom);
        EXPECT_EQ(heroes.GetLevelForQualityUpgrade(1), c.barTo);
    }
    heroes.AddCards(1, 4);
    // Four cards cannot pay for five, so nothing is taken. Spending 3 then leaves 1.
    heroes.SpendCards(1, 5);
    heroes.SpendCards(1, 3);
    EXPECT_EQ(heroes.GetCardsNumber(1), 1);
}

// A stored record whose levels are too few or too low: hero 9 is of the third quality, hero 5 of the second.
TEST_F(ProgressionTest, AStoredHeroLevelIsNeverBelowTheHerosQuality) {
    SkinsUpgrades& heroes = Player().Skins();
    heroes.ids.Edit() = {1, 9, 5};
    heroes.levels.Edit() = {4, 2};
    heroes.Update();
    // The three lists go by position: hero 9 has a stored 2 but reads as 21, and hero 5 has no
    // level at all and reads as 11. The stored 2 stays as it is; the floor is applied on reading.
    EXPECT_EQ(heroes.GetSkinLevel(1), 4);
    EXPECT_EQ(heroes.GetSkinLevel(9), 21);
    EXPECT_EQ(heroes.GetSkinLevel(5), 11);
    const std::vector<int>& levels = heroes.levels.View();
    EXPECT_EQ(std::vector(levels.begin(), levels.begin() + 3), (std::vector{4, 2, 11})) << "padded with the first level of its quality";

    while (heroes.GetSkinLevel(9) < 30) heroes.UpgradeSkin(9);
    // Hero 9 pays 5 cards at level 30, as hero 1 does at level 10, because for both it is the
    // first rank-up above the quality they start with.
    EXPECT_EQ(heroes.GetCardsNumberForUpgrade(9), 5);
    heroes.AddCards(9, 5);
    heroes.SpendCards(9, heroes.GetCardsNumberForUpgrade(9));
    EXPECT_EQ(heroes.GetCardsNumber(9), 0) << "a rank-up takes cards";
}

TEST_F(ProgressionTest, TheSpellBookCountsOnlyUnlockedSpells) {
    SpellBook& book = Balance().SpellBook();
    // The spell is still locked, so this kill is lost. The nine in the loop count, and unlocking
    // again each time must not reset them: 9 of 10 leaves 1.
    book.AddKill("ember");
    for (int i = 0; i < 9; ++i) {
        book.UnlockSpell("ember");
        book.AddKill("ember");
    }
    EXPECT_EQ(book.GetKillsBeforeLevelUp("ember"), 1);
    EXPECT_FALSE(book.IsRewardDue("ember"));
    book.AddKill("ember");
    EXPECT_TRUE(book.IsRewardDue("ember"));
    book.TakeReward("ember", 3);
    EXPECT_EQ(Balance().HardMoney, 9);
    EXPECT_FALSE(book.IsRewardDue("ember"));
    // 1500 kills are beyond the last step of 1000, so the level stays at 3 and the next goal stays
    // at 1000.
    book.kills.Edit()[0] = 1500;
    EXPECT_EQ(book.GetCurrentLevel("ember"), 3);
    EXPECT_EQ(book.GetKillsForNextLevel("ember"), 1000);
}

TEST_F(ProgressionTest, EveryPackIsFullAndLastsEightHours) {
    QuestsProgress& progress = Player().QuestsProgress();
    for (int level = 0; level < 40; ++level) {
        Balance().Level = level;
        // A case is marked as taken so that the new pack has something to clear.
        progress.takenCases.Edit() = {0};
        WallClock::Shift(8 * 3600);
        Core::Quests->UpdateDailyQuests(progress);
        std::set<QuestType> types;
        for (int i = 0; i < progress.questsNumber(); ++i) {
            types.insert(progress.GetQuest(i)->questType);
            EXPECT_TRUE(progress.GetQuest(i)->SuitsLevel(level));
        }
        EXPECT_EQ(progress.TotalProgress(), 200);
        // Below level 6 a pack shows six types; from there on no type appears twice.
        EXPECT_EQ(std::ssize(types), level < 6 ? 6 : progress.questsNumber());
        EXPECT_TRUE(progress.takenCases.View().empty());
    }
    const int64_t start = progress.startTime;
    // Neither a minute short of eight hours nor a clock set far back may replace the pack.
    for (const double shift : {8 * 3600 - 60, -100 * 3600}) {
        WallClock::Shift(shift);
        Core::Quests->UpdateDailyQuests(progress);
        EXPECT_EQ(progress.startTime, start);
    }
}

TEST_F(ProgressionTest, QuestsCountEachInTheirOwnWay) {
    using enum QuestType;
    QuestsManager& quests = *Core::Quests;
    QuestsProgress& progress = Player().QuestsProgress();
    for (const int id : {7 /*15 kills*/, 15 /*a kill within 25 s*/, 17 /*2 weapons*/, 11 /*level 5*/, 12 /*120 s alive*/, 404}) progress.Add(id);
    // A fresh start time keeps the first refresh from replacing these hand-picked quests.
    progress.startTime = WallClock::LocalNow().ticks;
    const auto values = [&] {
        std::vector<int64_t> all;
        for (int i = 0; i < progress.questsNumber(); ++i) all.push_back(progress.GetQuestNumber(i));
        return all;
    };
    quests.Trigger(q_make_n_kills, 1);
    EXPECT_EQ(progress.GetQuestNumber(0), 0) << "not before the first refresh";
    quests.UpdateDailyQuests(progress);
    EXPECT_FALSE(quests.HasActions());

    quests.Trigger(q_make_n_kills, 99);
    for (const int second : {30, 12, 20}) quests.Trigger(q_kill_in_the_first_n_seconds, second);
    for (const int weapon : {5, 5}) quests.Trigger(q_kill_with_n_different_weapons, 1, weapon);
    quests.Trigger(q_reach_level, 4);
    quests.Trigger(q_be_alive_n_seconds, 120);
    quests.ResetOneGameQuests();
    // 99 kills stop at the goal of 15. For the quick kill 30 s is too late, and 20 s does not
    // replace 12. Weapon 5 counts once, level 4 is short of 5, and the finished 120 s survive the
    // reset. The unknown quest 404 keeps a row that stays at 0.
    EXPECT_EQ(values(), (std::vector<int64_t>{15, 12, 1, 0, 120, 0}));
    quests.Trigger(q_kill_in_the_first_n_seconds, 0);
    EXPECT_TRUE(progress.IsQuestDone(1));

    // Progress comes from quests whose reward is taken: 35 + 60 + 45 = 140. That makes a case due,
    // and once case 0 is marked as taken nothing is left to do.
    for (const int row : {0, 1, 4}) progress.SetTaken(row, 1);
    EXPECT_EQ(progress.Progress(), 35 + 60 + 45);
    EXPECT_TRUE(quests.HasActions());
    progress.takenCases.Edit() = {0};
    EXPECT_FALSE(quests.HasActions());
}

TEST_F(ProgressionTest, TheMinerStartsFullCarriesOverAndRunsOut) {
    Core::GameSettings->Miner = {.totalMinerCrystals = 16, .minerDurationSec = 10'000, .maxMinerChest = 10, .restorePeriodSec = 100};
    MinerManager& miner = *Core::MinerManager;
    EXPECT_FALSE(miner.IsActive());
    Reward(RewardType::Miner, 0).Take(true, "test", false);
    // A crystal takes 100 s. 350 s give 3 and leave 50 s over, 49 more are still too few, and 1
    // more completes the next. Going back 500 s gives nothing. By then 14 of 16 are claimed, so
    // 1000 s yield only the last 2.
    const std::pair<double, int> waitsAndClaims[] = {{0, 10}, {350, 3}, {49, 0}, {1, 1}, {-500, 0}, {1000, 2}, {1000, 0}};
    for (const auto& [wait, gems] : waitsAndClaims) {
        const int64_t before = Balance().HardMoney;
        WallClock::Shift(wait);
        miner.Claim();
        EXPECT_EQ(Balance().HardMoney - before, gems) << wait;
        EXPECT_EQ(miner.IsActive(), Balance().HardMoney < 16);
    }
    Reward(RewardType::Miner, 0).Take(true, "test", false);
    EXPECT_TRUE(miner.IsActive());
    // One second past the duration ends the miner, though crystals are left in it.
    WallClock::Shift(10'001);
    EXPECT_FALSE(miner.IsActive());
}

TEST_F(ProgressionTest, EnergySwitchedOnNeitherHangsNorSaves) {
    Core::GameSettings->Energy.EnableEnergy = true;
    Core::EnergyManager->UpdateRestoreByType();
    // There is no energy to spend, so the call is refused and must not count as a change of the
    // profile.
    EXPECT_FALSE(Core::EnergyManager->SpendEnergy());
    EXPECT_EQ(Player().Version(), 0);
}

}  // namespace

}  // namespace ferro
