/*
 * Drives the lobby's collection, shop and world list by tapping widgets by name, then checks the
 * labels, the sounds or the profile that results. A test calls Start with the fields of a profile,
 * taps its way through the screens, lets time run with RunSeconds where something moves, and reads
 * the outcome from Core, from Saved() or from the widgets. The merge and hero tests go on into a
 * battle, to show that what was gained changes the fight too.
 */
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/os/app.h"
#include "engine/widgets/widget_tree.h"
#include "game/combat/character/character.h"
#include "game/match/game_core.h"
#include "game/monetization/offers_data.h"
#include "game/ui/equipment/inventory.h"
#include "game/ui/shop/ui_bank.h"
#include "game/ui/shop/ui_open_case.h"
#include "support/screens_test.h"

namespace ferro {
namespace {

using CollectionTest = ScreensTest;

// A worn starting weapon and armor, and this many more of the weapon.
std::string WithSpareWeapons(int count) {
    // The first number of an entry is the item's id, by which w and a name the worn ones. Spares
    // take the ids from 3 to count + 2, so n is both the number of entries and the highest id: a
    // count of 10 gives ids 3 to 12 and n = 12.
    std::string items = "[1, 1, 0, 0], [2, 1, 2, 0]";
    for (int i = 0; i < count; ++i) items += fmt::format(", [{}, 1, 0, 0]", i + 3);
    return fmt::format(R"("w": 1, "a": 2, "n": {}, "d": [{}])", count + 2, items);
}

// Nine taps fill eight places at 750 each, hence the price of 6000. Taking one back out of a merge
// cell leaves seven, so 5250 is paid, 12 - 7 = 5 items remain and the weapon holds 70 points, ten
// for each item used up.
TEST_F(CollectionTest, AMergeRaisesTheLevelAndTheNextBattlesDamage) {
    Start(R"("lv": 1, "sm": 7000)", WithSpareWeapons(10));
    const int64_t damageBefore = Core::Player->Equipment().GetStats().damage;
    Tap("weaponItem");
    Tap("upgradeBtn");
    for (int i = 0; i < 9; ++i) Tap("itemTemplate");
    EXPECT_EQ(TextOf("upgradePriceField"), "6000") << "eight items at most";
    Tap("mergeCell", 3);
    Tap("upgradeBtn");
    EXPECT_EQ(TextOf("levelField"), "6");

    const auto saved = Saved();
    EXPECT_EQ(saved->Balance().SoftMoney, 7000 - 7 * 750);
    EXPECT_EQ(saved->Equipment().itemsData().size(), 12u - 7);
    EXPECT_EQ(saved->Equipment().GetItem(PlayerEquipSlotType::weapon)->p, 70);

    Back();
    Back();
    EnterBattle();
    EXPECT_GT(GameCore::Me->charConfigs.baseDamage, damageBefore);
}

// The hard money of 5 and the 50 crystals are exactly used up by the purchase and five portal
// calls, so a call too many or too few shows in the final sum.
TEST_F(CollectionTest, AHeroIsBoughtLevelledAndRankedUpWithPortalCardsAndThenDashes) {
    constexpr int kHero = 2;
    Start(R"("lv": 1, "sm": 5000, "hm": 5, "pc": 50)");
    Tap("btnChangeHero");
    Tap("itemTemplate", 1);
    EXPECT_EQ(Core::Player->CurrentSkin(), 1) << "only previewed";
    Tap("buyNowBtn");
    // The hero starts at level 1, so three taps give 4 of 10 and six more reach 10. There the
    // button goes away, and the progress counts cards instead of levels.
    for (int i = 0; i < 3; ++i) Tap("levelUpButton");
    EXPECT_EQ(TextOf("levelProgressText"), "4 / 10");
    for (int i = 0; i < 6; ++i) Tap("levelUpButton");
    EXPECT_EQ(TextOf("levelProgressText"), "0 / 5");
    EXPECT_FALSE(Shown("levelUpButton"));
    EXPECT_EQ(TextOf("priceCardsField"), "5") << "beside the portal button";

    // Fixed rewards make the portal yield one card of this hero per call, so five calls give just
    // the five cards that the rank-up needs.
    Core::GameData->FirstSkinPortalRewards.assign(5, Reward(RewardType::HeroCard, 1, kHero));
    Tap("portalBtn");
    for (int i = 0; i < 5; ++i) {
        for (const char* button : {"commonCallBtn", "openAllBtn", "closeBtn"}) Tap(button);
    }
    Back();
    EXPECT_EQ(TextOf("levelUpBtnTitle"), "Rank up");
    Tap("levelUpButton");
    EXPECT_EQ(TextOf("heroQualityField"), "Uncommon");

    const auto saved = Saved();
    EXPECT_EQ(saved->CurrentSkin(), kHero);
    EXPECT_EQ(saved->Skins().GetSkinLevel(kHero), 11);
    EXPECT_EQ(saved->Skins().GetCardsNumber(kHero), 0);
    // Ten soft prices: nine level-ups and the rank-up. They are 100 times the powers of 1.1,
    // rounded: 100, 110, 121, 133 and so on to 236. Together they make 1593, which leaves 3407.
    EXPECT_EQ(saved->Balance().SoftMoney, 5000 - (100 + 110 + 121 + 133 + 146 + 161 + 177 + 195 + 214 + 236));
    EXPECT_EQ(saved->Balance().HardMoney + saved->Balance().PortalCrystals, 0);

    Back();
    EnterBattle();
    const Vec3 before = GameCore::Me->Obj().Position();
    InputFeed::HoldButtonKey("Action1", true);
    RunSeconds(0.5f);
    EXPECT_GT(Utils::GetPlanarDistance(before, GameCore::Me->Obj().Position()), 1);
}

TEST_F(CollectionTest, AGridOfFiveHundredItemsLaysOutOnlyThoseInViewAndReachesTheLast) {
    Start(R"("lv": 1)", WithSpareWeapons(499));
    Tap("weaponItem");
    RunSeconds(0.5f);
    // A widget counts only if it is a Button on the very object that holds the InventoryItemUI, so
    // the images and texts inside a cell do not inflate the number.
    const auto isCell = [](const WidgetTree::Entry& entry) {
        return entry.widget->Obj().Get<InventoryItemUI>() && dynamic_cast<Button*>(entry.widget);
    };
    EXPECT_LT(std::ranges::count_if(WidgetTree::Collect(), isCell), 40);
    // The armor with id 2 is not among the weapons, so from the second cell on the id is the index
    // plus 2: cell 499 holds item 501.
    Tap("itemTemplate", 499);
    EXPECT_EQ(Core::Player->Equipment().w, 501);
}

TEST_F(CollectionTest, TheWorldListOpensOnTheLatestWorldAndStartsOnlyOneThatIsOpen) {
    Start(R"("lv": 1, "a": [111, 112, 113])");
    Tap("btnPlay");
    EXPECT_FLOAT_EQ(Shown("scroll")->Get<ScrollView>()->Position(), 0.2f);
    EXPECT_EQ(TextOf("lockText"), "Complete Amber Dunes to unlock");
    Tap("btn", 0);
    Tap("btn", 2);
    RunSeconds(1);
    EXPECT_EQ(Core::UI->State(), UIState::GameWorlds);
    // The second tap comes while the match may already be loading; GamesPlayed must still be 1 at
    // the end.
    Tap("btn", 1);
    Tap("btn", 1);
    ASSERT_TRUE(RunUntil([] { return Core::UI->State() == UIState::Game; }));
    EXPECT_EQ(GameCore::CurrentArenaData->id, 121);
    EXPECT_EQ(Balance().Stats().GamesPlayed, 1);
}

TEST_F(CollectionTest, AChestSoundsOnceAsItsLightSwellsAndOnceAsItBursts) {
    Start(R"("lv": 3, "k1": 1)");
    const Object& chest = Core::UI->openCase->Obj();
    const Object *swellSound = chest.Find("audio1"), *burstSound = chest.Find("audio2");
    ASSERT_TRUE(swellSound && burstSound);
    const AudioSource& swell = *swellSound->Get<AudioSource>();
    const AudioSource& burst = *burstSound->Get<AudioSource>();
    const Object& light = *chest.Find("lightParticles/light");
    Tap("btnShop");
    Tap("chest1");
    Tap("openBtn");
    RunSeconds(0.5f);
    EXPECT_TRUE(swell.IsPlaying());
    EXPECT_EQ(burst.Plays(), 0u);
    // Growth of 0.15 a second from 0.2 gives 0.275 after half a second. The tolerance of 0.01
    // allows for about 0.07 seconds of error.
    EXPECT_NEAR(light.LocalScale().x, 0.2f + 0.15f * 0.5f, 0.01f);
    RunSeconds(0.6f);
    EXPECT_EQ(std::pair(swell.Plays(), burst.Plays()), std::pair(1u, 1u));
    EXPECT_TRUE(burst.IsPlaying());
    RunSeconds(0.1f);
    EXPECT_FALSE(light.ActiveInHierarchy());
}

// Each showing of the shop leaves out an offer that can no longer be taken, though its button was there before.
TEST_F(CollectionTest, TheShopLeavesOutAnOfferThatHasRunOut) {
    Start(R"("lv": 2)");
    const OfferData& starter = *Core::GameSettings->Offers.GetOffer(1);
    starter.GetTimeLeft(true);
    // Shown returns null past the last match, which ends the loop. Offers are counted only inside
    // the UIBank, as other screens may show one of the same name.
    const auto offersInShop = [] {
        int count = 0;
        for (size_t i = 0; const Object* offer = Shown("offer", i); ++i) count += offer->GetInParents<UIBank>() != nullptr;
        return count;
    };
    Tap("btnShop");
    EXPECT_EQ(offersInShop(), 1);
    Back();
    WallClock::Shift(double(starter.secondsTimer));
    Tap("btnShop");
    EXPECT_EQ(offersInShop(), 0);
}

}  // namespace
}  // namespace ferro
