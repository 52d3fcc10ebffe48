#pragma once

#include <memory>
#include <vector>

#include "engine/scene/object.h"

namespace ferro {

struct PhysicsProxy;

// A walker has come up against something solid.
struct Collision {
    Collider& other;
    Vec3 normal;  // points away from `other`
};

// The shape that its object has in the physics. A solid one blocks; a trigger only reports the solid ones inside it.
// Which colliders meet at all is decided by their objects' layers.
class Collider final : public Component {
public:
    // Capsules and cylinders stand along y.
    enum class Shape { box, sphere, capsule, cylinder };

    Collider();
    ~Collider() override;
    void Load(ComponentFields& f) override;

    bool IsTrigger() const { return trigger; }
    // The convex outline of the shape on the ground, for one that stands upright.
    std::vector<Vec3> Footprint() const;

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;
    // Half the shape's size along each of its axes, in the world.
    Vec3 HalfExtents() const;

    Shape shape = Shape::box;
    Vec3 size = kOne;
    float radius = 0.5f;
    float height = 2;
    Vec3 center = kZero;
    bool trigger = false;
    std::unique_ptr<PhysicsProxy> proxy;
};

}  // namespace ferro
