#pragma once

#include "engine/scene/object.h"

namespace ferro {

class Camera;
class Character;

// The battle camera's rig. It stands exactly where the player does; its children give the angle and the distance.
class CharCamera final : public Component {
public:
    static inline Ref<CharCamera> instance;

    // With null the camera stays where it is.
    static void SetCharacter(Character* character);
    // A bigger character sees a little more.
    static void SetScale(float scale);

    void Load(ComponentFields& f) override;

private:
    void OnCreate() override;
    void OnFrame(float deltaTime) override;
    void OnAnimate(float) override;

    Ref<Character> target;
    Ref<Camera> cam;
    float defailtCamSize = 0;
    float targetCamSize = 0;
};

// Turns its object to face the main camera.
class LookAtCamera final : public Component {
    void OnLateFrame(float) override;
};

}  // namespace ferro
