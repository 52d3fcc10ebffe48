// Screens drawn off screen at shapes other than the canvas's own.
#include "engine/os/app.h"
#include "engine/os/window.h"
#include "engine/render/renderer.h"
#include "engine/widgets/widget_tree.h"
#include "support/screens_test.h"

namespace ferro {
namespace {

class WideScreenTest : public ScreensTest {
protected:
    // How many pixels of the object's rectangle change when it is hidden, as a share of them.
    static float ShareDrawnBy(Object& object, Renderer& renderer) {
        const Rect rect = WidgetTree::Locate(object).OnScreen();
        const Bitmap shown = renderer.CaptureFrame();
        object.SetActive(false);
        const Bitmap hidden = renderer.CaptureFrame();
        object.SetActive(true);
        int changed = 0, all = 0;
        for (int y = int(rect.min.y); y < int(rect.max.y); ++y) {
            for (int x = int(rect.min.x); x < int(rect.max.x); ++x, ++all) {
                const uint8_t* a = shown.At(x, shown.height - 1 - y);
                const uint8_t* b = hidden.At(x, hidden.height - 1 - y);
                changed += std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 30;
            }
        }
        return all ? float(changed) / float(all) : 0;
    }
};

// Five world pictures of five sizes fill the widgets' atlas, and the buttons drawn after them lost their icons.
TEST_F(WideScreenTest, TheWorldListAt21To9DrawsTheIconsOfItsButtons) {
    Screen::Resize(2560, 1080);
    Start(R"("lv": 1, "c": 1, "l": 0, "a": [121, 122, 123, 124, 125, 126], "cs": 7, "ss": [1, 7])");
    Tap("btnPlay");
    RunSeconds(1);
    ASSERT_EQ(Core::UI->State(), UIState::GameWorlds);

    const Window window(Window::Mode::Offscreen, "test", 16, 16);
    Renderer renderer;
    for (const char* button : {"btnBack", "btnTrophy"}) {
        Object* icon = Shown(button)->Find("icon");
        ASSERT_TRUE(icon) << button;
        EXPECT_GT(ShareDrawnBy(*icon, renderer), 0.15f) << button;
    }
}

}  // namespace
}  // namespace ferro
