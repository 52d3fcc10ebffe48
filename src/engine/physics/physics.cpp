/*
 * Answers queries by placing a temporary shape and testing it against the solid colliders that
 * PhysicsWorld finds within its bounds. The stepping calls are handed on to the same world.
 */
#include "engine/physics/physics.h"

#include "engine/physics/world.h"

namespace ferro {
namespace {

// Callers tell walls that face along an axis from slanted ones, so the solver's noise must not tilt a normal.
Vec3 WithoutNoise(Vec3 normal) {
    constexpr float kNoise = 0.01f;
    for (int axis = 0; axis < 3; ++axis) {
        // Turns (0.005, 0, 1) into (0, 0, 1). A unit vector has a component above 0.57, so
        // something is always left to normalise.
        if (std::abs(normal[axis]) < kNoise) normal[axis] = 0;
    }
    return Normalized(normal);
}

}  // namespace

std::optional<RayHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers) {
    // A sphere of radius 0 is a point, and sweeping it along the ray makes the raycast.
    const btSphereShape point(0);
    const convex::Placed start{&point, btTransform(btQuaternion::getIdentity(), ToBullet(origin))};
    const Vec3 ray = Normalized(direction) * maxDistance;
    Bounds reach;
    reach.Add(origin);
    reach.Add(origin + ray);

    std::optional<RayHit> nearest;
    PhysicsWorld::Get().ForSolids(reach, layers, [&](PhysicsProxy& solid) {
        const auto impact = convex::Sweep(start, ToBullet(ray), solid.Placed(), 0);
        // A fraction of 0 means that the ray starts inside the collider or touching it.
        if (!impact || impact->fraction == 0) return;
        // The ray is maxDistance long, so a fraction of 0.25 of 40 is a distance of 10.
        const float distance = impact->fraction * maxDistance;
        if (nearest && nearest->distance <= distance) return;
        nearest = {&solid.collider, origin + ray * impact->fraction, WithoutNoise(ToVec(impact->normal)), distance};
    });
    return nearest;
}

std::span<Collider*> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers, std::span<Collider*> buffer) {
    const btSphereShape sphere(radius);
    const convex::Placed placed{&sphere, btTransform(btQuaternion::getIdentity(), ToBullet(center))};
    size_t count = 0;
    PhysicsWorld::Get().ForSolids({center - radius, center + radius}, layers, [&](PhysicsProxy& solid) {
        // The bounds are a box around the sphere, so the exact distance decides; touching counts.
        if (count < buffer.size() && convex::Measure(placed, solid.Placed()).distance <= 0) {
            buffer[count++] = &solid.collider;
        }
    });
    return buffer.first(count);
}

void Physics::BeginStep() {
    PhysicsWorld::Get().Show(1);
}

void Physics::Step() {
    PhysicsWorld::Get().Step();
}

void Physics::Interpolate(float fraction) {
    PhysicsWorld::Get().Show(fraction);
}

void Physics::Shutdown() {
    PhysicsWorld::Shutdown();
}

}  // namespace ferro
