/*
 * Moves a widget each late frame to the screen point of its object's world position.
 */
#include "game/combat/view/world_label.h"

#include "engine/render/camera.h"
#include "engine/scene/component_fields.h"
#include "engine/widgets/box.h"
#include "engine/widgets/widget_tree.h"

namespace ferro {

FERRO_COMPONENT(WorldLabel);

void WorldLabel::Load(ComponentFields& f) {
    f.Bind("plate", plate);
    plate->Obj().SetActive(false);  // until it is in its place
}

std::optional<Rect> WorldLabel::PlateOnScreen() const {
    if (!WidgetTree::IsShown(plate->Obj())) return std::nullopt;
    return WidgetTree::Locate(plate->Obj()).OnScreen();
}

void WorldLabel::OnLateFrame(float) {
    const Camera* camera = Camera::Main();
    // Without a camera there is no screen point to move to, so the plate is hidden instead of
    // staying at its last place.
    plate->Obj().SetActive(camera != nullptr);
    if (camera) plate->MoveToScreen(camera->WorldToScreen(Obj().Position()));
}

}  // namespace ferro
