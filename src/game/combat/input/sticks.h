#pragma once

#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/widgets/widgets_fwd.h"

namespace ferro {

// Writes an axis of the InputManager from the first finger in its zone: the part of the screen that its Box's area
// names.
class TouchAxis : public Component {
public:
    void Load(ComponentFields& f) override;

protected:
    const Touch* zoneTouch() const;

    Vec2 inputValue{0};

private:
    virtual Vec2 read() = 0;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Box> zone;
    std::string axisName;
};

// Gives the direction from its centre to the finger: a character either runs or stands.
class Joystick final : public TouchAxis {
public:
    void Load(ComponentFields& f) override;

private:
    Vec2 read() override;

    Ref<Box> handler, center;
    float joystickRadius = 0;
};

// Gives the finger's motion, in screen heights.
class MoveArea final : public TouchAxis {
public:
    void Load(ComponentFields& f) override;

private:
    Vec2 read() override;

    float senseFactor = 1;
    bool accumulate = false;
    bool resetWhenZeroInput = false;
};

}  // namespace ferro
