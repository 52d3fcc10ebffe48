/*
 * Drives two developer components through the running engine: a held key that has to reach the
 * screenshot code, and a component that keeps a camera's fog off while it is enabled.
 */
#include "game/developer/capture_tools.h"

#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"

namespace ferro {
namespace {

using namespace ::testing;
using CaptureToolsTest = EngineTest;

TEST_F(CaptureToolsTest, TheLetterATakesThePicture) {
    Build(R"({"ScreenshotManager": {"layers": [{"name": "A"}, {"name": "B"}]}})");
    RunFrames();
    InputFeed::HoldButtonKey("A", true);
    RunFrames(2);
    // With no renderer in a test, a shot gets as far as saying so.
    EXPECT_THAT(logged, Contains(HasSubstr("no picture to save")));
}

TEST_F(CaptureToolsTest, TheFogSwitchGivesTheCameraBackTheFogItHad) {
    // Both starting values matter: a switch that simply turned the fog on when disabled would pass
    // with true and fail with false.
    for (const bool fog : {true, false}) {
        Camera& camera = *Build(R"({"Camera": {}})").Get<Camera>();
        camera.fog = fog;
        auto& fogSwitch = camera.Obj().Add<DisableFogPerCamera>();
        EXPECT_FALSE(camera.fog);
        fogSwitch.SetEnabled(false);
        EXPECT_EQ(camera.fog, fog);
    }
}

}  // namespace
}  // namespace ferro
