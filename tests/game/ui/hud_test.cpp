/*
 * Tests the battle HUD in running matches: controls, kill banners, damage numbers, perk cards,
 * leaderboard, hints and the notices on the island. A test enters the sandbox or an arena, causes
 * events with helpers such as Hurt, AddDummy and GameCore::AddKills, lets time run, and then reads
 * texts or screen rectangles. Several checks compare where widgets lie or in what order they are
 * drawn, so they must wait until the widgets have sprung into place.
 */
#include "engine/os/app.h"
#include "engine/os/prefs_store.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/widget_tree.h"
#include "engine/widgets/widgets.h"
#include "game/combat/view/world_label.h"
#include "game/combat/weapon/bullet.h"
#include "game/localization/localization.h"
#include "game/match/island.h"
#include "game/match/room_connection.h"
#include "game/ui/hud/in_game_leaderboard.h"
#include "game/ui/hud/player_data_ui.h"
#include "game/ui/hud/ui_choose_perk.h"
#include "game/ui/hud/ui_game.h"
#include "game/ui/hud/ui_input_tutorial.h"
#include "game/ui/hud/ui_level_progress_effect.h"
#include "game/ui/hud/ui_next_arena_alert.h"
#include "game/ui/ui_core.h"
#include "support/battle_test.h"
#include "support/touches.h"

namespace ferro {
namespace {

using namespace ::testing;

class HudTest : public BattleTest {
protected:
    // The path must exist under the battle screen, since the result of Find is dereferenced
    // unchecked.
    static Object& Widget(std::string_view path) { return *Core::UI->battle->Obj().Find(path); }
    static std::vector<std::string> TextsIn(std::string_view path) {
        std::vector<std::string> texts;
        for (const Text* text : Widget(path).GetAllInChildren<Text>()) {
            // Texts that are not live are left out, so a row or number that is kept but hidden
            // does not count as shown.
            if (text->IsLive()) texts.push_back(text->Value());
        }
        return texts;
    }
};

TEST_F(HudTest, TwoFingersSteerAndThrowAtOnceAndTheMenuLetsGoOfTheStick) {
    EnterSandbox();
    InputFeed::Press(1, CenterOf(Widget("btnFire")));
    // Finger 1 holds the fire button while finger 2 presses five pixels to the right of the
    // stick's center, so the player must turn and walk towards positive x.
    InputFeed::Press(2, CenterOf(Widget("center")) + Vec2(5, 0));
    RunFrames();
    EXPECT_GT(Me().Obj().Forward().x, 0);
    RunSeconds(0.3f);
    EXPECT_GT(Me().Position().x, 0.8f);
    EXPECT_TRUE(Scenes::Find<Bullet>());

    // Neither finger is lifted. Opening the menu alone has to end the steering, which the two
    // equal positions 0.3 seconds apart prove.
    Core::UI->SetState(UIState::GameMenu);
    RunSeconds(0.1f);
    const Vec3 stopped = Me().Position();
    RunSeconds(0.3f);
    EXPECT_EQ(Me().Position(), stopped);
}

TEST_F(HudTest, KillsInQuickSuccessionRaiseBannersAndANameIsNeverMarkup) {
    Core::Player->PlayerName = "</color>x";
    EnterSandbox();
    // Each pair holds the pause before a kill and the banner it must raise. A pause of 5 seconds
    // continues the series and one of 7 ends it, so the kill after the 7 raises nothing and the
    // next counts as the second again. Past the fifth kill the banner stays at the highest.
    const std::pair<float, const char*> kills[] = {{0, ""},           {5, "Double kill!"}, {5, "Triple kill!"},
                                                   {5, "Mega kill!"}, {5, "Butcher!"},     {1, "Butcher!"},
                                                   {7, ""},           {1, "Double kill!"}};
    for (const auto& [pause, banner] : kills) {
        RunSeconds(pause);
        // Cleared before each kill, so that a banner left from the previous one cannot pass for a
        // new one.
        Widget("effects/textField").Get<Text>()->SetText("");
        Hurt(*AddDummy({0, 0, 3}).character, kPlentyOfHealth, &Me());
        EXPECT_EQ(Widget("effects/textField").Get<Text>()->Value(), banner);
    }
    const auto feed = TextsIn("killsActions");
    ASSERT_THAT(feed, SizeIs(Ge(3)));
    // The killer's name stands unchanged in its own text, but in the combined line its opening
    // bracket is replaced by a similar character, so that it cannot be read as a tag.
    EXPECT_THAT(std::span(feed).first(3),
                ElementsAre("</color>x", "Bot", AllOf(StartsWith("‹/color>x"), HasSubstr("Double kill!"))));
}

TEST_F(HudTest, FightsOutOfSightLeaveTheDamageNumbersToThoseInView) {
    EnterSandbox();
    // The dummy stands out of view. If its 30 hits took up numbers, fewer than the 20 that can be
    // shown at once would be left for the player's own hits.
    Dummy& unseen = AddDummy({20, 0, 20});
    for (int i = 0; i < 30; ++i) Hurt(*unseen.character, 5);
    for (int i = 0; i < 30; ++i) Hurt(Me(), 7);
    EXPECT_EQ(TextsIn("damageEffect"), std::vector<std::string>(20, "7"));
    RunSeconds(2.1f);
    EXPECT_THAT(TextsIn("damageEffect"), IsEmpty());
}

TEST_F(HudTest, LevelsGainedTogetherAreOfferedOneAfterAnother) {
    EnterSandbox();
    int chosen = 0;
    Me().onPerksUpgraded.Subscribe(this, [&](PerkType, int) { ++chosen; });
    while (Me().perksProgress->gameLevel < 3) Me().AddExp(60);
    const Object& card = *Core::UI->choosePerk->Obj().Find("btn");
    // The first tap, 0.2 seconds in, must be ignored, as chosen still equals the index of the
    // offer 0.8 seconds later. The second tap takes the card and brings up the next level's offer.
    for (int offer = 0; offer < 3; ++offer) {
        RunSeconds(0.2f);
        QueueTap(card);  // the cards still spin
        RunSeconds(0.8f);
        EXPECT_EQ(chosen, offer);
        QueueTap(card);
        RunFrames(3);
    }
    EXPECT_EQ(chosen, 3);
    RunSeconds(0.5f);
    EXPECT_FALSE(Core::UI->choosePerk->Active);
}

TEST_F(HudTest, APlayerBelowTheTopRowsGetsARowOfTheirOwn) {
    EnterSandbox();
    // Six dummies get 20 to 25 kills, so the player's 12 put them seventh, with a score of 100 per
    // kill. The further 99 make 111 kills and first place, where the separate row is no longer
    // needed.
    for (int i = 0; i < 6; ++i) GameCore::AddKills(AddDummy({3 + 2 * i, 0, 0})->viewID, 20 + i);
    GameCore::AddKills(Me().viewID, 12);
    // The board does not follow a kill at once, hence a wait of just over a second before each
    // reading.
    RunSeconds(1.1f);
    EXPECT_THAT(TextsIn("playerItem"), ElementsAre("#7", Me().playerName, "1 200"));
    GameCore::AddKills(Me().viewID, 99);
    RunSeconds(1.1f);
    EXPECT_THAT(TextsIn("playerItem"), IsEmpty());
    EXPECT_EQ(Core::UI->battle->leaderboard->PlayerPlace, 1);
}

TEST_F(HudTest, TheBattleSaysThatItIsPlayedOffline) {
    EnterSandbox();
    const Object* marker = Core::UI->battle->Obj().Find("OfflineModeMarker");
    ASSERT_TRUE(marker);
    EXPECT_TRUE(WidgetTree::IsShown(*marker));
    EXPECT_THAT(TextsIn("OfflineModeMarker"), ElementsAre("Offline"));

    // Without a local room there is nothing to be offline from: a HUD shown again hides it at once, and a HUD that
    // stays up within a second.
    const Ref<RoomConnection> room = std::exchange(Core::Connection, {});
    Object& hud = Core::UI->battle->Obj();
    // Switching the HUD off and on makes it look at the connection anew. No frame runs before the
    // check, so the marker has to be right as soon as the HUD shows.
    hud.SetActive(false);
    hud.SetActive(true);
    EXPECT_FALSE(WidgetTree::IsShown(*marker)) << "on showing";
    Core::Connection = room;
    RunSeconds(1.1f);
    ASSERT_TRUE(WidgetTree::IsShown(*marker));
    Core::Connection = {};
    RunSeconds(1.1f);
    EXPECT_FALSE(WidgetTree::IsShown(*marker)) << "within a second";
    // The connection goes back in place, both to see the marker return and to leave the match with
    // the room it started with.
    Core::Connection = room;
    RunSeconds(1.1f);
    EXPECT_TRUE(WidgetTree::IsShown(*marker));
}

TEST_F(HudTest, TheLastTutorialHintStaysUpUntilTheTutorialMatchEnds) {
    EnterSandbox();
    GameCore::TutorialGame = true;
    // Marks the first step about the elements as done, so that the second is the last one left.
    PrefsStore::SetInt(UIInputTutorial::Elements1Complete.key, 1);
    UIInputTutorial& tutorial = *Core::UI->inputTutorial;
    const Object& hint = *tutorial.Obj().Find("step5");
    tutorial.ShowElementsStep2();
    tutorial.FinishElementsStep();
    // The two checks, at 2.9 and 3.1 seconds, enclose the moment at which the hint goes and the
    // tutorial match ends with it.
    RunSeconds(2.9f);
    EXPECT_TRUE(hint.ActiveInHierarchy());
    EXPECT_EQ(hint.Get<Group>()->opacity, 1);
    RunSeconds(0.2f);
    EXPECT_FALSE(tutorial.Active);
    EXPECT_FALSE(GameCore::TutorialGame);
}

// A crowd heaps damage numbers, sparks and the panels of others onto the player; their own name and health stay on top.
TEST_F(HudTest, ThePlayersOwnPanelIsDrawnOverTheFight) {
    EnterSandbox();
    Dummy& rival = AddDummy({0.3f, 0, 0.3f});
    RunFrames(2);
    Hurt(Me(), 10, rival);
    Hurt(*rival, 10, &Me());
    rival->playerUI->PlayLevelUp();
    Core::UI->levelProgressEffect->Emit(10, Me().Position());
    RunFrames(3);

    // Walks up the parents and starts with the object itself, so an object counts as lying under
    // itself.
    const auto under = [](const Object* object, const Object& ancestor) {
        for (; object; object = object->Parent()) {
            if (object == &ancestor) return true;
        }
        return false;
    };
    const Object& mine = Me().playerUI->Obj();
    std::optional<size_t> firstOfMine;
    size_t lastOfTheFight = 0, ofTheFight = 0;
    const auto entries = WidgetTree::Collect();
    for (size_t i = 0; i < entries.size(); ++i) {
        const Object* object = &entries[i].widget->Obj();
        // Asked before the HUD as a whole, so that the player's panel is not counted as part of
        // the fight if it lies inside the HUD.
        if (under(object, mine)) {
            // Keeps the first index found, while lastOfTheFight moves on with each match. As the
            // entries are in drawing order, comparing the two shows that the whole panel is drawn
            // after the whole fight.
            firstOfMine = firstOfMine.value_or(i);
        } else if (under(object, Core::UI->battle->Obj()) || under(object, Core::UI->levelProgressEffect->Obj())) {
            lastOfTheFight = i;
            ++ofTheFight;
        }
    }
    ASSERT_TRUE(firstOfMine);
    // Without enough of the fight on screen, the comparison below would prove nothing.
    EXPECT_GT(ofTheFight, 40u) << "numbers, sparks, the rival's panel and the rest of the HUD are shown";
    EXPECT_GT(*firstOfMine, lastOfTheFight);
}

// The notice of a won arena lies over none of the island's signs, wherever they stand, and the player takes it no
// further than the teleport.
TEST_F(HudTest, TheArenaNoticeMakesWayForTheSignsAndStaysOnTheIsland) {
    EnterArena();
    WinArena();
    ASSERT_TRUE(RunUntil([] { return Me().isCharOnIsland; }, 3));
    RunSeconds(0.4f);  // it has sprung into place
    const UINextArenaAlert& notice = *Core::UI->nextArenaAlert;
    const Object& window = *notice.Obj().Find("window");
    // Counts the signs whose plates overlap the notice; plates that merely touch its edge do not
    // count. A label without a plate on screen is skipped, and the check for at least three shown
    // keeps a result of 0 from meaning that there was nothing to cover.
    const auto signsUnder = [&] {
        const Rect own = WidgetTree::Locate(window).OnScreen();
        int shown = 0, covered = 0;
        for (const WorldLabel* label : WorldLabel::All()) {
            const std::optional<Rect> sign = label->PlateOnScreen();
            if (!sign) continue;
            ++shown;
            covered += sign->min.x < own.max.x && own.min.x < sign->max.x && sign->min.y < own.max.y &&
                       own.min.y < sign->max.y;
        }
        EXPECT_GE(shown, 3) << "the teleport's sign and the two figures' are in view";
        return covered;
    };
    ASSERT_TRUE(notice.Active);
    EXPECT_EQ(signsUnder(), 0);
    const float height = WidgetTree::Locate(window).OnScreen().Size().y;

    // A sign that stands further back is higher on the screen.
    const Vec3 teleport = Scenes::Find<NextArenaTeleport>()->Obj().Position();
    // Picks the label closest to the teleport, which is taken to be the teleport's own sign.
    WorldLabel* sign = *std::ranges::min_element(WorldLabel::All(), {}, [&](const WorldLabel* label) {
        return glm::distance(label->Obj().Position(), teleport);
    });
    sign->Obj().SetPosition(sign->Obj().Position() + kForward * 0.6f);
    RunFrames(2);
    ASSERT_TRUE(notice.Active);
    EXPECT_EQ(signsUnder(), 0);
    // The sign now reaches higher, so the notice has to give up height to stay clear of it.
    EXPECT_LT(WidgetTree::Locate(window).OnScreen().Size().y, height);

    // Goes null once the old character is gone. That, together with a running game, tells the new
    // arena from the one being left.
    const Ref<Character> left = GameCore::Me;
    Me().PlaceAt(teleport - kForward * 0.9f);
    ASSERT_TRUE(RunUntil([] { return Core::UI->State() == UIState::Loading; }, 2));
    EXPECT_FALSE(notice.Active);
    ASSERT_TRUE(RunUntil([&] { return !left && GameCore::IsRunning(); }, 5));
    EXPECT_FALSE(notice.Active);
}

// The island's notice and signs stand at the top. A perk banner that is still up on arrival, or that a perk taken in
// the first seconds there raises, lies over none of them, nor over the controls or the cards of a choice that opens
// next, at every shape and in every language; in the fight it keeps to the top.
TEST_F(HudTest, OnTheIslandThePerkBannerKeepsClearOfTheNoticeTheSignsAndTheCards) {
    UIGame& hud = *Core::UI->battle;
    const Object& banner = Widget("perkAnimation");
    // As it stands once it has sprung into place.
    const auto bannerRect = [&] {
        // Works out the rectangle from the parent's placement and the banner's own box, not from
        // where the animation has it now, so it can be read right after ShowPerkAnimation.
        const Placement parent = WidgetTree::Locate(*banner.Parent());
        const Rect box = banner.Get<Box>()->RectIn({Vec2(0), parent.size});
        return (parent.toScreen * Affine::Move(box.min)).Cover(box.Size());
    };
    // Adds a failure for each thing the banner lies over and goes on, so one run names all the
    // conflicts of a shape and language. Hidden widgets are passed over, which is why the callers
    // assert that the notice or the cards are open.
    const auto covered = [&](std::string_view where) {
        const Rect own = bannerRect();
        const auto covers = [&](const Object& object, std::string_view name) {
            if (!WidgetTree::IsShown(object) || !Overlap(own, WidgetTree::Locate(object).OnScreen())) return;
            ADD_FAILURE() << where << ": the banner covers " << name;
        };
        for (const char* part : {"experience", "center", "btnFire", "btnAction1", "btnAction2", "elements"}) {
            covers(Widget(part), part);
        }
        if (Core::UI->nextArenaAlert->Active) covers(*Core::UI->nextArenaAlert->Obj().Find("window"), "the notice");
        if (Core::UI->choosePerk->Active) covers(*Core::UI->choosePerk->Obj().Find("window"), "the cards");
        for (const WorldLabel* label : WorldLabel::All()) {
            const std::optional<Rect> sign = label->PlateOnScreen();
            if (sign && Overlap(own, *sign)) ADD_FAILURE() << where << ": the banner covers " << label->Obj().Name();
        }
        const Rect screen{Vec2(0), Screen::Size()};
        // The part of the banner inside the screen must equal the whole of it.
        if (Intersection(own, screen) != own) ADD_FAILURE() << where << ": the banner leaves the screen";
        for (const char* part : {"perkFeatureName", "perkFeatureValueChange"}) {
            const Object& field = Widget(part);
            if (!WidgetTree::IsShown(field)) continue;
            const TextLayout& layout = field.Get<Text>()->LayoutIn(WidgetTree::Locate(field).size);
            if (layout.overflow || layout.size < Text::kLegibleSize)
                ADD_FAILURE() << where << ": " << part << " is cut";
        }
    };

    EnterArena();
    WinArena();
    RunSeconds(1.2f);
    hud.ShowPerkAnimation(PerkType::MoveSpeed, "450", "490");
    RunFrames();
    // Screen y grows upwards, so the lower edge of the banner must lie above 70 percent of the
    // height.
    EXPECT_GT(bannerRect().min.y, Screen::Size().y * 0.7f) << "in the fight the middle stays clear";
    ASSERT_TRUE(RunUntil([] { return Me().isCharOnIsland; }, 3));
    RunSeconds(0.4f);
    ASSERT_TRUE(Core::UI->nextArenaAlert->Active);
    ASSERT_TRUE(banner.ActiveInHierarchy()) << "the banner of the last moments of the fight is still up";
    covered("on arrival");

    // Kept so that the size can be put back after the loop.
    const glm::ivec2 shown = Screen::Size();
    for (const glm::ivec2 shape : {glm::ivec2(960, 720), glm::ivec2(1280, 720), glm::ivec2(1680, 720)}) {
        Screen::Resize(shape.x, shape.y);
        for (const Localization::PseudoLanguage language : Localization::languages) {
            Core::Localization->SetLanguage(language);
            RunFrames();
            // No frame runs between the perks, as bannerRect gives the resting place at once. That
            // keeps a pass over all shapes, languages and perks short.
            for (const PerkData* perk : Core::GameData->Perks.GamePerks) {
                hud.ShowPerkAnimation(perk->type, "100%", "125%");
                covered(fmt::format("{}x{} {} {}", shape.x, shape.y, EnumName(language), EnumName(perk->type)));
            }
        }
    }
    Screen::Resize(shown.x, shown.y);
    Core::Localization->SetLanguage(Localization::English);
    ASSERT_TRUE(Core::UI->nextArenaAlert->Active) << "all of it was seen under the notice";

    // Two levels at once: the next cards open a moment after the first are taken.
    RunSeconds(3);
    // The levels are counted from the current one, because winning the arena may already have
    // given some.
    const int level = Me().perksProgress->gameLevel;
    while (Me().perksProgress->gameLevel < level + 2) Me().AddExp(Me().perksProgress->targetExp());
    RunSeconds(0.8f);
    // Taken only after 0.8 seconds, when the cards have stopped spinning and accept a tap.
    QueueTap(*Core::UI->choosePerk->Obj().Find("btn"));
    RunSeconds(0.5f);
    ASSERT_TRUE(Core::UI->choosePerk->Active);
    // Half a second after the tap the banner of the first perk must still be up while the second
    // choice is open; otherwise the last check would have nothing to compare.
    ASSERT_TRUE(banner.ActiveInHierarchy());
    covered("over the next cards");
}

// The second match must find the panels of the first and use them again, so their number does not
// grow from match to match.
TEST_F(HudTest, TheNextMatchReusesTheOverheadPanels) {
    EnterArena();
    const size_t panels = Widget("overheads").Children().size();
    EnterArena();
    EXPECT_EQ(Widget("overheads").Children().size(), panels);
}

}  // namespace
}  // namespace ferro
