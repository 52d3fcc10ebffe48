/*
 * Turns held buttons and stick axes into the fields that a character reads. InputManager keeps the
 * shared static state, refreshing its buttons each frame, and PlayerController copies it when
 * updated. The base update times how long the character has rested.
 */
#include "game/combat/input/player_input.h"

#include "engine/input/input.h"
#include "game/core/global_events.h"

namespace ferro {

FERRO_COMPONENT(PlayerController);

void PlayerInput::update(float deltaTime) {
    constexpr float kRestingBelow = 0.05f;
    // Move still holds the previous update's value here.
    TimeWithoutMove = glm::length(Move) < kRestingBelow ? TimeWithoutMove + deltaTime : 0;
}

void PlayerController::update(float deltaTime) {
    PlayerInput::update(deltaTime);
    Move = InputManager::Move();
    Rotation = InputManager::Rotation();
    Fire = InputManager::Fire;
    Action1 = InputManager::Action1;
    Action2 = InputManager::Action2;
}

void InputManager::OnCreate() {
    axises.clear();
    GlobalEvents::onFrameDelta.Subscribe(this, [](float) {
        Fire = Input::ButtonHeld("Fire1");
        Action1 = Input::ButtonHeld("Action1");
        Action2 = Input::ButtonHeld("Action2");
    });
}

Vec2 InputManager::axis(std::string_view name) {
    const auto found = axises.find(name);
    return found != axises.end() ? found->second : Vec2(0);
}

}  // namespace ferro
