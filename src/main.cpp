// Picks the window, the sound device and the services, and runs the loop.
#include <chrono>
#include <random>
#include <thread>

#include "engine/audio/sound_device.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/os/app.h"
#include "engine/os/window.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "game/core/scenes_loader.h"
#include "platform/local_services.h"

namespace ferro {
namespace {

// Sleeps between frames to keep to the target rate, and measures the time they take.
class FramePacer {
public:
    // Returns the seconds since the last frame.
    float WaitForNextFrame() {
        const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / App::TargetFrameRate();
        // A late frame is not made up for by hurrying the next ones.
        due = std::max(due + period, Timer::now() - period / 2);
        std::this_thread::sleep_until(due);
        const Timer::time_point now = Timer::now();
        return std::chrono::duration<float>(now - std::exchange(last, now)).count();
    }

private:
    using Timer = std::chrono::steady_clock;
    Timer::time_point last = Timer::now();
    Timer::time_point due = last;
};

void Run() {
    EngineOptions options;
    options.dataFolder = Window::UserDataFolder("ferro-arena");
    options.seed = std::random_device()();
    options.locale = Window::SystemLocale();
    options.openUrl = Window::OpenInBrowser;

    Window window(Window::Mode::Visible, "Ferro Arena", options.width, options.height);
    window.SetIcon(Bitmap::Load(Assets::PathOf("Icons/ui/app_icon.png")));
    SoundDevice sound(SoundDevice::Output::Speakers);
    Engine engine(options);
    LocalServices services;
    Renderer renderer;
    Scenes::Load(ScenesLoader::First);

    FramePacer pacer;
    while (!App::QuitRequested()) {
        const float seconds = pacer.WaitForNextFrame();
        window.PumpEvents();
        if (window.IsMinimised()) {
            engine.SetPaused(true);
            sound.SetPaused(true);
            while (window.IsMinimised() && !App::QuitRequested()) window.PumpEvents();
            sound.SetPaused(false);
            engine.SetPaused(false);
            pacer = {};  // time in the background is not game time
            continue;
        }
        engine.Frame(seconds);
        sound.Update();
        renderer.DrawFrame();
        window.Present();
    }
    engine.Quit();
}

}  // namespace
}  // namespace ferro

int main() {
    try {
        ferro::Run();
        return 0;
    } catch (const std::exception& error) {
        ferro::Log::Error("{}", error.what());
        return 1;
    }
}
