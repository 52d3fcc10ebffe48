#pragma once

#include <functional>
#include <string>

#include "engine/base/date_time.h"
#include "engine/base/math.h"

namespace ferro {

// What the game knows about the device it runs on, and the few things it may ask of it.
class App {
public:
    // The game is never run from a development editor.
    static constexpr bool IsEditor = false;

    static const char* Version();
    // The folder for the save file and everything else that is kept between runs.
    static const std::string& DataFolder() { return dataFolder; }
    // The system's locale, as in "de_DE".
    static const std::string& Locale() { return locale; }

    static int TargetFrameRate() { return targetFrameRate; }
    static void SetTargetFrameRate(int rate) { targetFrameRate = rate; }

    // Opens a link in the system browser.
    static void OpenUrl(const std::string& url);
    // Asks for an orderly end after this frame.
    static void Quit() { quitRequested = true; }
    static bool QuitRequested() { return quitRequested; }

private:
    friend class Engine;
    static inline std::string dataFolder;
    static inline std::string locale;
    static inline std::function<void(const std::string&)> openUrl;
    static inline int targetFrameRate = 60;
    static inline bool quitRequested = false;
};

// The drawing surface, in pixels from the bottom left.
class Screen {
public:
    static int Width() { return width; }
    static int Height() { return height; }
    static Vec2 Size() { return {width, height}; }
    static void Resize(int newWidth, int newHeight);

private:
    static inline int width = 1280;
    static inline int height = 720;
};

// The device's date and time: the system's, or a simulated one that moves with the frames.
class WallClock {
public:
    static DateTime UtcNow();
    static DateTime LocalNow();

    // Moves the clock, also backwards, as a player can in the device's settings.
    static void Shift(double seconds);

private:
    friend class Engine;
    static inline std::optional<DateTime> simulated;
    static inline double shift = 0;
};

}  // namespace ferro
