#pragma once

#include "engine/base/strings.h"
#include "engine/scene/component.h"

namespace ferro {

// What a character is told to do in this frame, by the player's fingers or by a bot's logic.
class PlayerInput : public Component {
public:
    // Called by the character before it moves. Overrides call this first, and then write the fields.
    virtual void update(float deltaTime);

    Vec2 Move{0};  // only its direction counts
    Vec2 Rotation{0};
    bool Fire = false;
    bool Action1 = false;
    bool Action2 = false;
    float TimeWithoutMove = 0;
};

// The player's input: a copy of the touch controls.
class PlayerController final : public PlayerInput {
public:
    void update(float deltaTime) override;
};

// Gathers the on-screen sticks and buttons.
class InputManager final : public Component {
public:
    static constexpr std::string_view MoveAxisName = "move";
    static constexpr std::string_view RotationAxisName = "rotation";

    static Vec2 Move() { return axis(MoveAxisName); }
    static Vec2 Rotation() { return axis(RotationAxisName); }
    static void WriteAxis(const std::string& name, Vec2 value) { axises[name] = value; }

    static inline bool Fire = false;
    static inline bool Action1 = false;
    static inline bool Action2 = false;

private:
    void OnCreate() override;
    static Vec2 axis(std::string_view name);

    static inline StringMap<Vec2> axises;
};

}  // namespace ferro
