/*
 * Tests the shared screen, popup and tab widgets on their own, built from small JSON layouts on a
 * bare canvas. OnCanvas builds the tree, Tap or direct calls to Show and Hide change it, and the
 * checks read opacity, activity and visibility.
 */
#include "game/ui/frame_widgets.h"

#include "engine/widgets/widgets.h"
#include "support/core_test.h"
#include "support/touches.h"

namespace ferro {
namespace {

class ScreenTest : public CoreTest, public Tracked {
protected:
    // Returns the canvas and not what was put on it, so callers take Child(0).
    static Object& OnCanvas(const std::string& children) {
        return Build(R"({"Canvas": {}, "children": [)" + children + "]}");
    }
    // QueueTap only queues the touch; the frames that follow let the widget respond before the
    // caller checks it.
    void Tap(const Object& widget) {
        QueueTap(widget);
        RunFrames(2);
    }
};

TEST_F(ScreenTest, ShowsFromTransparentAndAnnouncesEachChangeOnce) {
    Object& object = OnCanvas(R"({"use": "Ui/Screen", "UIFriends": {}})").Child(0);
    UIBase& screen = *object.Get<UIBase>();
    std::string events;
    screen.onShow.Subscribe(this, [&] { events += "+"; });
    screen.onHide.Subscribe(this, [&] { events += "-"; });
    EXPECT_FALSE(object.ActiveSelf());
    // In the first round Hide finds the screen hidden and is silent, and the second Show repeats
    // the state, so only one + is added. The second round adds - and +, which makes the three
    // signs expected below.
    for (int round = 0; round < 2; ++round) {
        screen.Hide();
        screen.Show();
        screen.Show();
        EXPECT_EQ(object.Get<Group>()->opacity, 0);
        RunSeconds(0.5f);
        EXPECT_EQ(object.Get<Group>()->opacity, 1);
    }
    EXPECT_EQ(events, "+-+");
}

TEST_F(ScreenTest, ACloseButtonHidesOnlyItsOwnPopup) {
    Object& page = OnCanvas(R"({"use": "Ui/Page", "UIFriends": {"hideOnStart": false}, "children": [
        {"use": "Ui/Popup", "UIFriends": {"animType": "CanvasEnable"}, "children": [{"use": "Ui/CloseButton", "Box": {"pos": -100}}]}]})")
                       .Child(0);
    Object& popup = *page.Find("Popup");
    popup.Get<UIBase>()->Show();
    Tap(*popup.Find("CloseButton"));
    // With the CanvasEnable animation a hidden popup keeps its object active, so only IsShown can
    // tell that it is gone.
    EXPECT_TRUE(popup.ActiveInHierarchy());
    EXPECT_FALSE(WidgetTree::IsShown(popup));
    EXPECT_TRUE(page.Get<UIBase>()->Active);
}

TEST_F(ScreenTest, TabsShowOneContentAndNeedMatchingLists) {
    const std::string buttons = R"({"name": "buttons", "Layout": {}, "children": [{"Button": {}, "copies": 3}]})";
    Object& tabs =
        OnCanvas(R"({"Tabs": {}, "children": [)" + buttons + R"(, {"name": "contents", "children": [{"copies": 3}]}]})")
            .Child(0);
    Tap(tabs.Find("buttons")->Child(2));
    for (size_t i = 0; i < 3; ++i) {
        // The button of the open tab cannot be pressed again; the others can.
        EXPECT_EQ(tabs.Find("buttons")->Child(i).Get<Button>()->Interactable(), i != 2);
        EXPECT_EQ(tabs.Find("contents")->Child(i).ActiveSelf(), i == 2);
    }
    // Three buttons without any contents must be reported, once, as an error.
    OnCanvas(R"({"Tabs": {}, "children": [)" + buttons + R"(, {"name": "contents"}]})");
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"buttons and contents numbers have to be equal"});
}

}  // namespace
}  // namespace ferro
