/*
 * Runs the engine frame by frame at a fixed step for the script. Waiting of either kind goes
 * through Frame, so the hooks and the check for quitting apply to each frame; GameQuit leaves any
 * wait at once.
 */
#include "playtest/device.h"

#include "engine/os/app.h"
#include "engine/scene/scenes.h"
#include "game/core/scenes_loader.h"

namespace ferro {

Device::Device(const EngineOptions& options) : seed(options.seed), engine(options) {
    Scenes::Load(ScenesLoader::First);
}

void Device::Frame() {
    if (beforeFrame) beforeFrame();
    engine.Frame(kFrame);
    if (afterFrame) afterFrame();
    if (App::QuitRequested()) throw GameQuit();
}

void Device::Wait(float seconds) {
    // Rounds to whole frames: 0.01 s is 0.6 of a frame and runs one, 0.005 s runs none.
    for (int frames = RoundToInt(seconds / kFrame); frames > 0; --frames) Frame();
}

bool Device::WaitUntil(const std::function<bool()>& condition, float limit) {
    // The condition is tested before the limit, so it gets a last test after the final frame, and
    // one test even with a limit of 0.
    for (int frames = RoundToInt(limit / kFrame); !condition(); --frames) {
        if (frames <= 0) return false;
        Frame();
    }
    return true;
}

void Device::Pause(double seconds) {
    engine.SetPaused(true);
    // The clock moves between the two calls, so the time passes while the engine is paused.
    WallClock::Shift(seconds);
    engine.SetPaused(false);
}

void Device::Screenshot(const std::string& file) {
    // The window comes first, and both are kept for later screenshots.
    if (!renderer) {
        window = std::make_unique<Window>(Window::Mode::Offscreen, "playtest", 16, 16);
        renderer = std::make_unique<Renderer>();
    }
    if (!renderer->CaptureFrame().SavePng(file)) throw StepFailure("the screenshot could not be written");
}

}  // namespace ferro
