/*
 * Turns touches into named axes of the InputManager. While enabled, each control reads its zone
 * once a frame, keeps the result and writes it under its axis name. Joystick yields a pure
 * direction, while MoveArea yields the finger's motion, which it may add up over frames.
 */
#include "game/combat/input/sticks.h"

#include "engine/os/app.h"
#include "engine/scene/component_fields.h"
#include "engine/widgets/box.h"
#include "game/combat/input/player_input.h"
#include "game/core/core.h"
#include "game/core/global_events.h"
#include "game/ui/ui_core.h"

namespace ferro {

FERRO_COMPONENT(Joystick);
FERRO_COMPONENT(MoveArea);

void TouchAxis::Load(ComponentFields& f) {
    f.Require("axisName", axisName);
    f.BindOwn(zone);
}

// onFrame comes before the characters' step, so they answer a finger in the frame that it lands in.
void TouchAxis::OnEnable() {
    GlobalEvents::onFrame.Subscribe(this, [this] {
        inputValue = read();
        InputManager::WriteAxis(axisName, inputValue);
    });
}

void TouchAxis::OnDisable() {
    GlobalEvents::onFrame.Unsubscribe(this);
}

// Measured each time, since a window can change its size in the middle of a match.
const Touch* TouchAxis::zoneTouch() const {
    // The area is in fractions of the screen: 0.5 of a width of 1920 is pixel 960.
    const Rect pixels{zone->area.min * Screen::Size(), zone->area.max * Screen::Size()};
    for (const Touch& touch : Input::Touches()) {
        if (touch.IsDown() && pixels.Contains(touch.position)) return &touch;
    }
    return nullptr;
}

void Joystick::Load(ComponentFields& f) {
    TouchAxis::Load(f);
    f.Bind("handler", handler);
    f.Bind("center", center);
    f.Require("joystickRadius", joystickRadius);
}

Vec2 Joystick::read() {
    const Rect base = center->ScreenRect();
    Input::SetStick(Input::Stick{base.Center(), base.Size().x / 2});
    const Touch* touch = Core::UI->GameInputAvailable() ? zoneTouch() : nullptr;
    // Normalizing drops the distance, so a finger near the centre counts as much as one at the
    // rim.
    const Vec2 direction = touch ? Normalized(touch->position - base.Center()) : Vec2(0);
    handler->position = direction * joystickRadius;
    return direction;
}

void MoveArea::Load(ComponentFields& f) {
    TouchAxis::Load(f);
    f("senseFactor", senseFactor);
    f("accumulate", accumulate);
    f("resetWhenZeroInput", resetWhenZeroInput);
}

Vec2 MoveArea::read() {
    const Touch* touch = zoneTouch();
    // Lifting the finger also ends an accumulated value, since the zero is stored in inputValue.
    if (!touch || (resetWhenZeroInput && Approximately(glm::length(touch->delta), 0))) return Vec2(0);
    // At a factor of 1, a drag of 108 pixels on a screen 1080 high gives 0.1.
    const Vec2 motion = touch->delta / float(Screen::Height()) * senseFactor;
    return ClampLength(accumulate ? inputValue + motion : motion, 1);
}

}  // namespace ferro
