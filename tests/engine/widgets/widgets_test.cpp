/*
 * Drives a widget tree through simulated touches, typing and wheel turns and checks where widgets
 * lie, what they report and what they paint. Show builds a canvas from JSON and makes its buttons
 * append their names to clicks, so one string records which were pressed and in what order. Input
 * is queued through InputFeed and takes effect as frames run, so the tests run frames before they
 * look at a result. Positions are in screen pixels with y growing upward, on a screen of 1280 by
 * 720 unless a test resizes it.
 */
#include "engine/widgets/widgets.h"

#include "engine/os/app.h"
#include "engine/widgets/paint/painter.h"
#include "support/engine_test.h"
#include "support/touches.h"

namespace ferro {
namespace {

class WidgetsTest : public EngineTest, public Tracked {
protected:
    // Replaces root but leaves clicks as it was and does not hide the earlier tree, so a test that
    // calls it repeatedly has to deactivate the old root itself.
    void Show(std::string_view children) {
        root = &Build(R"({"Canvas": {}, "children": [)" + std::string(children) + "]}");
        for (const Ref<Button>& button : root->GetAllInChildren<Button>()) {
            button->onClick.Subscribe(this, [this, button] { clicks += button->Obj().Name(); });
        }
    }
    Object& Find(std::string_view name) { return *root->Find(name); }
    Vec4 Corners(std::string_view name) {
        const Rect rect = WidgetTree::Locate(Find(name)).OnScreen();
        return {rect.min, rect.max};
    }
    void Tap(std::string_view name) {
        QueueTap(Find(name));
        RunFrames(2);
    }
    void Drag(Vec2 from, Vec2 to, int frames) {
        // Both ends are included, so the finger is pressed on frames + 1 frames. The lift follows
        // the last move directly, without a pause that would let the speed die down.
        for (int i = 0; i <= frames; ++i) {
            InputFeed::Press(0, Lerp(from, to, float(i) / float(frames)));
            RunFrames();
        }
        InputFeed::Lift(0);
        RunFrames();
    }
    // The area that the widgets' triangles cover, in square pixels.
    float PaintedArea() {
        // The source returns an empty picture for every name, so the painted area comes from
        // shapes alone.
        Atlas atlas(256, [](std::string_view) { return Pixmap(); });
        PaintList list;
        WidgetTree::Paint(WidgetTree::Collect(), atlas, list);
        float area = 0;
        for (size_t i = 0; i < list.indices.size(); i += 3) {
            const auto corner = [&](size_t n) { return list.vertices[list.indices[i + n]].position; };
            const Vec2 a = corner(1) - corner(0), b = corner(2) - corner(0);
            // Half the cross product of two edges is a triangle's area. The absolute value makes
            // winding irrelevant, and overlapping triangles count twice.
            area += std::abs(a.x * b.y - a.y * b.x) / 2;
        }
        return area;
    }

    Ref<Object> root;
    std::string clicks;
};

TEST_F(WidgetsTest, AnchorsFollowTheScreenFromSquareToWide) {
    Show(R"({"name": "a", "Box": {"anchor": "TopRight", "pos": [-20, -10], "size": [100, 50]}})");
    // The top right corner (1280, 720) moved by (-20, -10) gives the maximum (1260, 710), and the
    // size taken off gives the minimum.
    EXPECT_EQ(Corners("a"), Vec4(1160, 660, 1260, 710));
    Screen::Resize(640, 480);
    // The width halves while the height shrinks only to two thirds. The smaller ratio scales the
    // box, so 100 by 50 becomes 50 by 25 and the offset (-10, -5).
    EXPECT_EQ(Corners("a"), Vec4(580, 450, 630, 475));
    Screen::Resize(3360, 1440);
    // Here height is the tighter side: 1440 / 720 is 2, while 3360 / 1280 is 2.625.
    EXPECT_EQ(Corners("a"), Vec4(3120, 1320, 3320, 1420));
}

TEST_F(WidgetsTest, LayoutsShareRoomSkipHiddenChildrenAndFitTheirContent) {
    Show(R"({"Box": {"anchor": "BottomLeft", "size": [400, 100]}, "Layout": {"gap": 10, "padding": 5}, "children": [
                {"name": "fixed", "Box": {"size": [100, 50]}}, {"name": "off", "active": false}, {"name": "rest"}]},
            {"name": "grid", "Box": {"anchor": "TopLeft", "fit": "Both"},
             "Layout": {"flow": "Grid", "columns": 2, "cell": 50, "gap": 10}, "children": [{}, {}, {"name": "third"}]})");
    // The fixed child is centred in height: (100 - 50) / 2 is 25. The rest begins after the
    // padding, the child and the gap, 5 + 100 + 10, and ends at 400 - 5.
    EXPECT_EQ(Corners("fixed"), Vec4(5, 25, 105, 75));
    EXPECT_EQ(Corners("rest"), Vec4(115, 5, 395, 95));
    Find("off").SetActive(true);
    // Padding, two gaps and the fixed child leave 390 - 20 - 100 = 270, so the two flexible
    // children get 135 each.
    EXPECT_EQ(Corners("rest"), Vec4(260, 5, 395, 95));
    // Two columns and two rows of 50 with a gap of 10 make 110 each way, and the third child opens
    // the lower row.
    EXPECT_EQ(Corners("grid"), Vec4(0, 610, 110, 720));
    EXPECT_EQ(Corners("third"), Vec4(0, 610, 50, 660));
}

TEST_F(WidgetsTest, TapsReachOnlyUncoveredButtonsWhileAnotherFingerHoldsFire) {
    Show(R"({"name": "A", "Box": {"pos": [-200, 0], "size": 100}, "Button": {}},
            {"name": "B", "Box": {"size": 100}, "Button": {}},
            {"name": "C", "Box": {"pos": [200, 0], "size": 100}, "Button": {}, "Canvas": {"order": 1}},
            {"name": "cover", "Box": {"anchor": "Right", "size": [700, 0]}, "Blocker": {}},
            {"name": "fire", "Box": {"anchor": "BottomLeft", "size": 100}, "HoldButton": {"button": "Fire1"}})");
    InputFeed::Press(7, CenterOf(Find("fire")));
    for (const char* name : {"A", "B", "C"}) Tap(name);
    // The cover starts at x 580, so A at 440 is clear of it and B at 640 is not. C at 840 lies
    // under it too, but its own canvas has the higher order.
    EXPECT_EQ(clicks, "AC");
    EXPECT_TRUE(Input::ButtonHeld("Fire1"));
    Find("fire").SetActive(false);
    // Finger 7 is still down, so it is the hiding that must release the button.
    EXPECT_FALSE(Input::ButtonHeld("Fire1"));
}

TEST_F(WidgetsTest, APressThatIsInterruptedIsNoTap) {
    Show(R"({"name": "A", "Box": {"size": 100}, "Button": {}}, {"name": "popup", "active": false, "Blocker": {}})");
    // Destroying A has to come last, because each round begins by finding A again. The first entry
    // moves the same finger off the button instead of lifting it.
    const std::function<void()> interruptions[] = {
        [] {
            InputFeed::Press(0, {10, 10});
        },
        [] { InputFeed::ReleaseAll(); },
        [&] { Find("A").Get<Button>()->SetInteractable(false); },
        [&] { Find("popup").SetActive(true); },
        [&] { Find("A").Destroy(); },
    };
    for (const auto& interrupt : interruptions) {
        Find("A").Get<Button>()->SetInteractable(true);
        Find("popup").SetActive(false);
        InputFeed::Press(0, CenterOf(Find("A")));
        RunFrames();
        interrupt();
        RunFrames();
        InputFeed::Lift(0);
        RunFrames(2);
        EXPECT_EQ(clicks, "") << &interrupt - interruptions;
    }
}

TEST_F(WidgetsTest, ADragScrollsWithInertiaAndClicksNothing) {
    Show(
        R"({"name": "list", "use": "Ui/List", "with": {"gap": 0, "padding": 0}, "Box": {"size": [400, 100]}, "override": {"content":
             {"children": [{"name": "i", "copies": 19, "Box": {"size": 100}, "Button": {}},
                           {"name": "last", "Box": {"size": 100}, "Button": {}}]}}})");
    ScrollView& scroll = *Find("list").Get<ScrollView>();
    // Twenty items of 100 in a view of 400 leave 1600 to scroll, so a drag of 160 is a position of
    // 0.1.
    Drag({800, 360}, {640, 360}, 10);
    const float released = scroll.Position();
    EXPECT_NEAR(released, 0.1f, 0.02f);
    RunSeconds(3);
    EXPECT_GT(scroll.Position(), 2 * released);

    scroll.SetPosition(0);
    Drag({500, 360}, {800, 360}, 10);
    // A drag past the start overshoots below 0 and springs back once let go.
    EXPECT_LT(scroll.Position(), 0);
    RunSeconds(1);
    EXPECT_NEAR(scroll.Position(), 0, 1e-4f);

    InputFeed::Press(0, {900, 360});  // on an item, but outside the mask
    InputFeed::Lift(0);
    RunFrames(2);
    scroll.ScrollTo(Find("last"));
    // Clicks then holds this one name, which also proves that the drags and the press outside the
    // mask clicked nothing.
    Tap("last");
    EXPECT_EQ(clicks, "last");
    InputFeed::TurnWheel({0, 1}, {640, 360});
    RunFrames();
    EXPECT_LT(scroll.Position(), 0.95f);
}

TEST_F(WidgetsTest, ATextFieldEditsWholeCharactersAndShowsNoMarkup) {
    Show(
        R"({"name": "field", "Box": {"size": [600, 60]}, "Text": {"text": "old"}, "TextField": {"maxCharacters": 14}})");
    std::string entered;
    Find("field").Get<TextField>()->onEndEdit.Subscribe(this, [&](const std::string& text) { entered = text; });
    Tap("field");
    // The tag counts as 11 typed characters. The backspace takes the whole two-byte letter, two
    // more letters reach the limit of 14, the others are dropped and the newline ends the edit.
    InputFeed::Type("<color=red>жю\bяяяя\n");
    RunFrames();
    EXPECT_EQ(entered, "<color=red>жяя");
    EXPECT_FALSE(Input::TextEntry());
    EXPECT_EQ(Find("field").Get<Text>()->LayoutIn({600, 60}).glyphs.size(), 14u);
}

TEST_F(WidgetsTest, FillsAndMasksCutWhatIsPainted) {
    // Expected areas follow from a square of 10000. A radial eighth is the triangle from the
    // centre to half a side, 50 * 50 / 2 = 1250, and the masked child overlaps its parent in a 50
    // by 50 corner.
    const std::pair<const char*, float> cases[] = {
        {R"({"Box": {"size": 100}, "Panel": {"radius": 20, "rim": 3}})", 10000},
        {R"({"Box": {"size": 100}, "Panel": {"fill": 0.3}})", 3000},
        {R"({"Box": {"size": 100}, "Panel": {"fill": 0.125, "fillMode": "Radial"}})", 1250},
        {R"({"Box": {"size": 100}, "Panel": {"fill": 0.75, "fillMode": "Radial"}})", 7500},
        {R"({"Box": {"size": 100}, "Mask": {}, "children": [{"Box": {"pos": 50, "size": 100}, "Panel": {}}]})", 2500},
        {R"({"Group": {"opacity": 0}, "children": [{"Panel": {}}]})", 0},
    };
    for (const auto& [tree, area] : cases) {
        Show(tree);
        EXPECT_NEAR(PaintedArea(), area, 1) << tree;
        // Collect takes no root, so a tree left active would add its area to the next case.
        root->SetActive(false);
    }
}

}  // namespace
}  // namespace ferro
