#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace ferro {

// One finger on the screen. A finger is Began for one frame, and Ended or Canceled for one frame.
struct Touch {
    enum class Phase { Began, Held, Ended, Canceled };
    // The finger that the direction keys put on the stick. Widgets take no notice of it.
    static constexpr int kKeysId = -1;

    int id = 0;
    Phase phase = Phase::Began;
    Vec2 position{0};  // pixels from the bottom left
    Vec2 delta{0};     // since the last frame

    bool IsDown() const { return phase == Phase::Began || phase == Phase::Held; }
};

// What the player does in this frame: touches, named on-screen buttons, the back key and typed text.
class Input {
public:
    // In the order the fingers came down.
    static std::span<const Touch> Touches();
    // The back key went down in this frame.
    static bool BackPressed();
    static bool HasTouchScreen();

    // An on-screen button is held by a finger (as its widget reports) or by its key.
    static bool ButtonHeld(std::string_view name);
    static void SetButtonHeld(std::string_view name, bool held);

    // Wheel notches in this frame (up is positive), and where the pointer stands.
    static Vec2 Wheel();
    static Vec2 Pointer();

    // While text entry is on, keys type in place of holding the stick and the buttons.
    static void SetTextEntry(bool on);
    static bool TextEntry();
    // UTF-8 typed in this frame, with '\b' for backspace and '\n' for enter.
    static const std::string& TypedText();

    // Where the on-screen stick is, in pixels, so that the direction keys can put a finger on it.
    struct Stick {
        Vec2 center;
        float radius;
    };
    static void SetStick(std::optional<Stick> stick);
    static std::optional<Stick> CurrentStick();
};

// The device's side of Input: a window or a script reports here, and the game sees it from the next frame on.
class InputFeed {
public:
    // Puts a finger down, or moves it when it is down already.
    static void Press(int id, Vec2 position);
    static void Lift(int id);
    // Cancels every finger and releases every key, as when the window loses focus.
    static void ReleaseAll();

    static void HoldDirectionKeys(Vec2 direction);
    static void HoldButtonKey(std::string_view name, bool held);
    static void PressBack();
    static void Type(std::string_view text);
    static void TurnWheel(Vec2 notches, Vec2 pointer);
    static void SetHasTouchScreen(bool has);

private:
    friend class Engine;
    static void BeginFrame();
    static void Reset();
};

}  // namespace ferro
