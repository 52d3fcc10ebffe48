#pragma once

#include <optional>
#include <span>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace ferro {

struct RayHit {
    Collider* collider;
    Vec3 point;
    Vec3 normal;
    float distance;
};

// Questions to the physics. They see solid colliders, never triggers, as they stood after the last step.
class Physics {
public:
    // The nearest hit. A collider that the ray starts in is not hit.
    static std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers);
    // Returns the part of `buffer` that it filled; colliders beyond its size are not seen.
    static std::span<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers, std::span<Collider*> buffer);

private:
    friend class Engine;

    // Puts the bodies' objects where the simulation has them, for the step hooks to see.
    static void BeginStep();
    // Moves the bodies, and then calls the contact hooks.
    static void Step();
    // Puts the bodies' objects between their last two steps.
    static void Interpolate(float fraction);
    static void Shutdown();
};

}  // namespace ferro
