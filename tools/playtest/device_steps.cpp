// Steps that know the phone but not the game: time, fingers, the back key, the clock, the camera and a kill.
#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>

#include "engine/input/input.h"
#include "engine/os/app.h"
#include "engine/scene/scenes.h"
#include "playtest/script.h"

namespace ferro {
namespace {

constexpr double kDefaultPatience = 30;

void Until(Device& device, Words& words) {
    const std::function<bool()> condition = ReadCondition(words);
    const double limit = words.NumberOr(kDefaultPatience);
    if (!device.WaitUntil(condition, float(limit))) throw StepFailure(fmt::format("expected within {} s", limit));
}

void Expect(Device&, Words& words) {
    if (!ReadCondition(words)()) throw StepFailure("expected to hold now");
}

void PutFinger(Device& device, Words& words) {
    const int id = TruncateToInt(words.Number());
    const Vec2 share{words.Number(), words.Number()};
    InputFeed::Press(id, share * Screen::Size());
    device.Frame();
}

void LiftFinger(Device& device, Words& words) {
    InputFeed::Lift(TruncateToInt(words.Number()));
    device.Frame();
}

void Back(Device& device, Words&) {
    InputFeed::PressBack();
    device.Frame();
}

// The system ends the game at once, as it does to an app whose memory it needs: nothing runs on the way out, so
// only what the game has already put on disk is there at the next start.
[[noreturn]] void Kill(Device&, Words&) {
    std::fflush(nullptr);
    std::_Exit(0);
}

std::function<bool()> InScene(Words& words) {
    return [name = words.Next()] { return Scenes::Current() == name; };
}

const bool kSteps = RegisterSteps({
    {"wait", [](Device& device, Words& words) { device.Wait(float(words.Number())); }},
    {"until", Until},
    {"expect", Expect},
    {"touch", PutFinger},
    {"lift", LiftFinger},
    {"back", Back},
    {"pause", [](Device& device, Words& words) { device.Pause(words.Number()); }},
    {"clock", [](Device&, Words& words) { WallClock::Shift(words.Number()); }},
    {"shot", [](Device& device, Words& words) { device.Screenshot(words.Next()); }},
    {"kill", Kill},
});

const bool kConditions = RegisterConditions({{"scene", InScene}});

}  // namespace
}  // namespace ferro
