#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/base/date_time.h"

namespace ferro {

// Everything from outside that could make two runs differ.
struct EngineOptions {
    std::string dataFolder;
    std::vector<std::string> assetFolders = Assets::DefaultFolders();
    uint64_t seed = 1;
    // With a start time the wall clock is simulated and moves with the frames; without one it is the system's.
    std::optional<DateTime> startTime;
    std::string locale = "en_US";
    int width = 1280;
    int height = 720;
    std::function<void(const std::string&)> openUrl;
};

// Runs the scene tree. It needs neither a window nor a sound device; drawing is up to whoever calls Frame.
// There is one at a time.
class Engine {
public:
    explicit Engine(EngineOptions options);
    Engine(const Engine&) = delete;
    ~Engine();

    void Frame(float seconds);
    // The app goes to the background or comes back. No frames are run in between.
    void SetPaused(bool paused);
    // Tells every component that the app is about to end, as when its window is closed.
    void Quit();

private:
    bool paused = false;
};

}  // namespace ferro
