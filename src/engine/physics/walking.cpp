// Walkers are swept against what blocks them, so no speed carries one through a wall.
#include "engine/physics/world.h"
#include "engine/scene/clock.h"

namespace ferro {
namespace {

// The gap that a walker keeps, so that it starts each step clear of the wall it slides along.
constexpr float kSkin = 0.01f;
constexpr int kMaxSlides = 4;
// Per step: two walkers that were put in one place drift apart.
constexpr float kMaxShove = 0.1f;

}  // namespace

// Leaves walls at once. The way out of other walkers is only returned, to be walked: it may lead into a wall.
Vec3 PhysicsWorld::StepOutOfOverlaps(PhysicsProxy& walker) {
    Vec3 shove = kZero;
    ForSolids(walker.Reach(kZero, 0), walker.meets, [&](PhysicsProxy& other) {
        if (&other == &walker) return;
        const convex::Gap gap = convex::Measure(walker.Placed(), other.Placed());
        if (gap.distance >= 0) return;
        if (other.body && other.body->motion == RigidBody::Motion::walk) {
            const Vec3 away = Normalized(Planar(walker.current.position - other.current.position));
            shove += (away == kZero ? kRight : away) * std::min(kSkin - gap.distance, kMaxShove);
        } else {
            walker.current.position += Normalized(Planar(ToVec(gap.normal))) * (kSkin - gap.distance);
            walker.Place();
        }
    });
    return shove;
}

void PhysicsWorld::Walk(PhysicsProxy& walker) {
    RigidBody& body = *walker.body;
    const Vec3 wanted =
        Planar(std::exchange(body.stride, kZero) + body.velocity * Clock::kPhysicsStep) + StepOutOfOverlaps(walker);

    Vec3 move = wanted;
    // Stopping when the slide turns against the wanted way keeps a walker still in a corner.
    for (int slide = 0; slide < kMaxSlides && glm::dot(move, wanted) > 1e-8f; ++slide) {
        convex::Impact first{1, {0, 0, 0}};
        ForSolids(walker.Reach(move, kSkin), walker.meets, [&](PhysicsProxy& other) {
            if (&other == &walker) return;
            const auto impact = convex::Sweep(walker.Placed(), ToBullet(move), other.Placed(), kSkin);
            if (impact && impact->fraction < first.fraction) first = *impact;
        });
        walker.current.position += move * first.fraction;
        walker.Place();
        const Vec3 normal = Normalized(Planar(ToVec(first.normal)));
        move *= 1 - first.fraction;
        move -= normal * glm::dot(move, normal);
    }
    if (walker.current.position != walker.previous.position) Place(walker);
}

}  // namespace ferro
