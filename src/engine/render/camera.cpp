/*
 * Turns the pose of a camera's object and its settings into a View, for culling and for projecting
 * points, and finds the light in force. The View is built anew at each call, so it matches where
 * the object stands at that moment.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_inverse.hpp>

#include "engine/os/app.h"
#include "engine/scene/component_fields.h"

namespace ferro {

FERRO_COMPONENT(Camera);
FERRO_COMPONENT(Lighting);

bool View::Sees(const Bounds& bounds) const {
    if (bounds.Empty()) return false;
    const Vec4 center = viewProjection * Vec4(bounds.Center(), 1);
    const Vec3 half = bounds.Size() * 0.5f;
    const Vec4 reach = glm::abs(viewProjection[0]) * half.x + glm::abs(viewProjection[1]) * half.y +
                       glm::abs(viewProjection[2]) * half.z;
    // The box lies outside when, on some axis, even its nearest point is beyond the largest w. In
    // an orthographic view w is 1: a centre at 1.3 with a reach of 0.4 gives 0.9 and is seen,
    // while a reach of 0.2 gives 1.1 and is not.
    const Vec4 nearest = glm::abs(center) - reach;
    return std::max({nearest.x, nearest.y, nearest.z}) <= center.w + reach.w;
}

Camera* Camera::Main() {
    const auto found = std::ranges::find(All(), false, &Camera::DrawsToTexture);
    return found != All().end() ? *found : nullptr;
}

void Camera::Load(ComponentFields& f) {
    f("orthographic", orthographic);
    f("size", size);
    f("fieldOfView", fieldOfView);
    f("near", nearPlane);
    f("far", farPlane);
    f("background", background);
    f("textureSize", textureSize);
    f("outline", outline);
    f("closeUp", closeUp);
    if (const Json* names = f.Take("layers")) {
        // The names replace the default of all layers, so an empty list shows nothing.
        layers = 0;
        for (const Json& name : names->Items()) layers |= Layers::Mask(name.String());
    }
}

Vec2 Camera::PixelSize() const {
    return DrawsToTexture() ? textureSize : Screen::Size();
}

View Camera::CurrentView() const {
    const float aspect = PixelSize().x / PixelSize().y;
    const Mat4 projection = orthographic
                                ? glm::orthoLH_NO(-size * aspect, size * aspect, -size, size, nearPlane, farPlane)
                                : glm::perspectiveLH_NO(fieldOfView * kDegToRad, aspect, nearPlane, farPlane);
    const Vec3 position = Obj().Position();
    const Quat rotation = Obj().Rotation();
    // The object's scale is left out, so it cannot stretch the picture.
    const Mat4 fromWorld = glm::affineInverse(Compose(position, rotation, kOne));
    return {projection * fromWorld, position, rotation, layers, background, outline, closeUp, fog};
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const View view = CurrentView();
    const Vec4 clip = view.viewProjection * Vec4(point, 1);
    // In perspective, a point behind the camera has a negative w and comes out mirrored in x and
    // y. Its negative z gives it away.
    return {Vec2(clip) / clip.w * 0.5f + 0.5f, glm::dot(point - view.position, view.rotation * kForward)};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return WorldToViewport(point) * Vec3(PixelSize(), 1);
}

const Lighting& Lighting::Current() {
    static const Lighting defaults;
    return All().empty() ? defaults : *All().front();
}

void Lighting::Load(ComponentFields& f) {
    toLight = Normalized(f.Get("toLight", toLight));
    // Checked after normalizing. DrawList::AddCastShadows divides by this y, so a light near the
    // horizon would stretch shadows without end.
    if (toLight.y < 0.2f) f.Fail("the light must come from above");
    f("lit", lit);
    f("shaded", shaded);
    f("shadow", shadow);
    f("ink", ink);
    f("fog", fog);
    f("fogDistance", fogDistance);
    f("fogHeight", fogHeight);
}

}  // namespace ferro
