#pragma once

#include <functional>
#include <memory>

#include "engine/engine.h"
#include "engine/os/window.h"
#include "engine/render/renderer.h"
#include "platform/local_services.h"

namespace ferro {

// A step that did not go as the script says.
class StepFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The game has quit by itself; the rest of the script is not run.
struct GameQuit {};

// The phone in the tester's hand: the whole game from its first scene, without a window, at full speed.
class Device {
public:
    static constexpr float kFrame = 1.f / 60;

    explicit Device(const EngineOptions& options);

    void Frame();
    void Wait(float seconds);
    // False when the condition still does not hold after `limit` seconds.
    bool WaitUntil(const std::function<bool()>& condition, float limit);
    // Sends the app to the background for this long.
    void Pause(double seconds);
    void Screenshot(const std::string& file);
    LocalServices& Services() { return services; }
    void Quit() { engine.Quit(); }

    // For the tester's own dice, apart from the game's.
    const uint64_t seed;
    // For whoever measures the frames.
    std::function<void()> beforeFrame, afterFrame;

private:
    Engine engine;
    LocalServices services;
    // Made for the first screenshot.
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
};

}  // namespace ferro
