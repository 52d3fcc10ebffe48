/*
 * Moves the battle camera with its target and eases its zoom, and turns objects toward the main
 * camera. The static setters act through the instance recorded at creation, and do nothing without
 * one.
 */
#include "game/combat/view/cameras.h"

#include "engine/render/camera.h"
#include "engine/scene/component_fields.h"
#include "game/combat/character/character.h"

namespace ferro {
namespace {

constexpr float kZoomPerScale = 0.3f;
constexpr float kZoomSpeed = 0.05f;

}  // namespace

FERRO_COMPONENT(CharCamera);
FERRO_COMPONENT(LookAtCamera);

void CharCamera::Load(ComponentFields& f) {
    f.Bind("cam", cam);
}

void CharCamera::OnCreate() {
    instance = this;
    targetCamSize = defailtCamSize = cam->size;
}

void CharCamera::SetCharacter(Character* character) {
    if (instance) instance->target = character;
}

void CharCamera::SetScale(float scale) {
    // Only 0.3 of the growth reaches the view: a scale of 1.5 gives 1 + 0.5 * 0.3 = 1.15 times the
    // default size.
    if (instance) instance->targetCamSize = instance->defailtCamSize * (1 + (scale - 1) * kZoomPerScale);
}

void CharCamera::OnFrame(float deltaTime) {
    if (target) cam->size = MoveTowards(cam->size, targetCamSize, kZoomSpeed * deltaTime);
}

// After everything that can move the player, and before the panels that follow the picture.
void CharCamera::OnAnimate(float) {
    if (target) Obj().SetPosition(target->Position());
}

void LookAtCamera::OnLateFrame(float) {
    // Uses the camera's direction, not its position, so all such objects stay parallel to each
    // other.
    if (const Camera* camera = Camera::Main()) Obj().SetRotation(LookRotation(-camera->Obj().Forward()));
}

}  // namespace ferro
