/*
 * Loads and checks a collider's measures, and enters its proxy in the PhysicsWorld while the
 * component is enabled. HalfExtents brings the measures to world scale, and Footprint builds its
 * outline on them.
 */
#include "engine/physics/collider.h"

#include "engine/physics/world.h"
#include "engine/scene/component_fields.h"

namespace ferro {

FERRO_COMPONENT(Collider);

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::Load(ComponentFields& f) {
    f("shape", shape);
    f("size", size);
    f("radius", radius);
    f("height", height);
    f("center", center);
    f("trigger", trigger);
    if (std::min({size.x, size.y, size.z, radius, height}) <= 0) f.Fail("a collider's measures must be above 0");
}

void Collider::OnEnable() {
    // Made on the first enabling and kept through later ones; OnDisable only takes it out of the
    // world.
    if (!proxy) proxy = std::make_unique<PhysicsProxy>(*this);
    PhysicsWorld::Get().Add(*proxy);
}

void Collider::OnDisable() {
    PhysicsWorld::Get().Remove(*proxy);
}

Vec3 Collider::HalfExtents() const {
    constexpr float kSmallest = 0.001f;
    // A mirrored or flattened object still gets a positive extent on each axis.
    const Vec3 scale = glm::max(glm::abs(Obj().Scale()), kSmallest);
    const float across = radius * std::max(scale.x, scale.z);
    switch (shape) {
        case Shape::box: return size * scale * 0.5f;
        case Shape::sphere: return Vec3(std::max(across, radius * scale.y));
        // Never lower than its round ends: radius 1 with height 1 gives a half height of 1, a
        // ball.
        case Shape::capsule: return {across, std::max(across, height * scale.y * 0.5f), across};
        case Shape::cylinder: break;
    }
    return {across, height * scale.y * 0.5f, across};
}

std::vector<Vec3> Collider::Footprint() const {
    constexpr int kRoundCorners = 12;
    const Vec3 half = HalfExtents();
    std::vector<Vec3> outline;
    if (shape == Shape::box) {
        outline = {{-half.x, 0, -half.z}, {-half.x, 0, half.z}, {half.x, 0, half.z}, {half.x, 0, -half.z}};
    } else {
        for (int i = 0; i < kRoundCorners; ++i) {
            outline.push_back(AngleAxis(360.f * float(i) / kRoundCorners, kUp) * kForward * half.x);
        }
    }
    // The corners already include the object's scale through HalfExtents; only the center still
    // needs the full transform.
    for (Vec3& corner : outline) corner = Planar(Obj().TransformPoint(center) + Obj().TransformDirection(corner));
    return outline;
}

}  // namespace ferro
