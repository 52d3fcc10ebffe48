/*
 * Collects raw finger and key events and hands them out as a state for each frame. The InputFeed
 * calls queue events in the shared state, BeginFrame turns them into touches, held buttons and
 * one-frame moments, and the Input calls read the result. BeginFrame must therefore run before a
 * frame looks at its input. Settings such as the stick, text entry and finger-held buttons skip
 * the queue and are stored at once.
 */
#include "engine/input/input.h"

#include <utility>
#include <vector>

#include "engine/base/strings.h"

namespace ferro {
namespace {

using Phase = Touch::Phase;

struct FingerReport {
    int id;
    Phase phase;  // Held for a press or a move
    Vec2 position;
};

struct Button {
    bool byFinger = false;
    bool byKey = false;
    bool struck = false;  // the key went down since the last frame, even if it is up again
    bool keyHeld = false;
};

// What lasts one frame.
struct Moment {
    bool back = false;
    std::string typed;
    Vec2 wheel{0};
};

struct State {
    std::vector<Touch> touches;
    std::vector<FingerReport> reports;
    StringMap<Button> buttons;
    // Input reads now, while events gather in next until BeginFrame moves them over.
    Moment now, next;
    Vec2 pointer{0};
    Vec2 keyDirection{0};
    std::optional<Input::Stick> stick;
    bool textEntry = false;
    bool touchScreen = false;
} state;

Touch* FindTouch(int id) {
    const auto found = std::ranges::find(state.touches, id, &Touch::id);
    return found != state.touches.end() ? &*found : nullptr;
}

// False when the report has to wait for the next frame, so that even the quickest tap is seen down and then up.
bool Apply(const FingerReport& report) {
    Touch* touch = FindTouch(report.id);
    if (!touch) {
        // Only a press starts a touch. A lift or cancel of a finger that is not down is dropped.
        if (report.phase == Phase::Held) state.touches.push_back({report.id, Phase::Began, report.position, Vec2(0)});
        return true;
    }
    // A tap within one frame shows as Began in this one; its lift waits and gives Ended in the
    // next.
    if (touch->phase != Phase::Held) return false;
    if (report.phase == Phase::Held) {
        touch->delta += report.position - touch->position;
        touch->position = report.position;
    }
    touch->phase = report.phase;
    return true;
}

void ApplyDirectionKeys() {
    // Direction keys act as a finger on the stick, held at its full radius. When they are let go,
    // or text entry starts, that touch vanishes without an Ended phase.
    if (state.stick && state.keyDirection != Vec2(0) && !state.textEntry) {
        Apply(
            {Touch::kKeysId, Phase::Held, state.stick->center + Normalized(state.keyDirection) * state.stick->radius});
    } else {
        std::erase_if(state.touches, [](const Touch& touch) { return touch.id == Touch::kKeysId; });
    }
}

}  // namespace

std::span<const Touch> Input::Touches() {
    return state.touches;
}

bool Input::BackPressed() {
    return state.now.back;
}

bool Input::HasTouchScreen() {
    return state.touchScreen;
}

bool Input::ButtonHeld(std::string_view name) {
    const auto found = state.buttons.find(name);
    return found != state.buttons.end() && (found->second.byFinger || found->second.keyHeld);
}

void Input::SetButtonHeld(std::string_view name, bool held) {
    state.buttons[std::string(name)].byFinger = held;
}

Vec2 Input::Wheel() {
    return state.now.wheel;
}

Vec2 Input::Pointer() {
    return state.pointer;
}

void Input::SetTextEntry(bool on) {
    state.textEntry = on;
}

bool Input::TextEntry() {
    return state.textEntry;
}

const std::string& Input::TypedText() {
    return state.now.typed;
}

void Input::SetStick(std::optional<Stick> stick) {
    state.stick = stick;
}

std::optional<Input::Stick> Input::CurrentStick() {
    return state.stick;
}

void InputFeed::Press(int id, Vec2 position) {
    state.reports.push_back({id, Phase::Held, position});
}

void InputFeed::Lift(int id) {
    state.reports.push_back({id, Phase::Ended, Vec2(0)});
}

void InputFeed::ReleaseAll() {
    state.reports.clear();
    // Only touches already handed out need a cancel; a press still in the queue was never seen and
    // is just dropped.
    for (const Touch& touch : state.touches) state.reports.push_back({touch.id, Phase::Canceled, Vec2(0)});
    state.keyDirection = Vec2(0);
    for (auto& [name, button] : state.buttons) button.byKey = false;
}

void InputFeed::HoldDirectionKeys(Vec2 direction) {
    state.keyDirection = direction;
}

void InputFeed::HoldButtonKey(std::string_view name, bool held) {
    Button& button = state.buttons[std::string(name)];
    button.byKey = held;
    // Stays set when the key goes up again, until BeginFrame has counted it.
    button.struck |= held;
}

void InputFeed::PressBack() {
    state.next.back = true;
}

void InputFeed::Type(std::string_view text) {
    state.next.typed += text;
}

void InputFeed::TurnWheel(Vec2 notches, Vec2 pointer) {
    state.next.wheel += notches;
    state.pointer = pointer;
}

void InputFeed::SetHasTouchScreen(bool has) {
    state.touchScreen = has;
}

void InputFeed::BeginFrame() {
    state.now = std::exchange(state.next, {});
    for (auto& [name, button] : state.buttons) {
        // The exchange comes first, so that struck is cleared even during text entry and a typed
        // letter does not press a button later.
        button.keyHeld = (std::exchange(button.struck, false) || button.byKey) && !state.textEntry;
    }

    // The order matters: touches no longer down go first and the rest return to Held, since Apply
    // takes reports for held touches only.
    std::erase_if(state.touches, [](const Touch& touch) { return !touch.IsDown(); });
    for (Touch& touch : state.touches) {
        touch.phase = Phase::Held;
        touch.delta = Vec2(0);
    }
    // Once one report of a finger has to wait, so do all its later ones: their order is kept.
    size_t waiting = 0;
    for (const FingerReport& report : state.reports) {
        // Reports that wait move to the front of the same list; the write position never passes
        // the report being read.
        if (!Apply(report)) state.reports[waiting++] = report;
    }
    state.reports.resize(waiting);
    ApplyDirectionKeys();
}

void InputFeed::Reset() {
    state = {};
}

}  // namespace ferro
