#include "engine/physics/convex.h"

#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace ferro::convex {
namespace {

constexpr float kTouchTolerance = 0.002f;
// Motion within this sine of a surface counts as running along it.
constexpr float kGrazing = 0.002f;
constexpr int kMaxAdvances = 16;

}  // namespace

Gap Measure(const Placed& a, const Placed& b) {
    btVector3 guess = a.pose.getOrigin() - b.pose.getOrigin();
    guess = guess.fuzzyZero() ? btVector3(1, 0, 0) : guess.normalized();

    // The cores (shapes without their rounding margins) are apart in nearly every case, which is cheap and exact.
    btGjkEpaSolver2::sResults result;
    if (btGjkEpaSolver2::Distance(a.shape, a.pose, b.shape, b.pose, guess, result) &&
        result.distance > kTouchTolerance) {
        return {result.distance - a.shape->getMargin() - b.shape->getMargin(), a.pose.getBasis() * result.normal};
    }
    if (btGjkEpaSolver2::Penetration(a.shape, a.pose, b.shape, b.pose, guess, result)) {
        return {result.distance, a.pose.getBasis() * result.normal};
    }
    return {-a.shape->getMargin() - b.shape->getMargin(), guess};
}

std::optional<Impact> Sweep(Placed a, const btVector3& motion, const Placed& b, float clearance) {
    const btVector3 start = a.pose.getOrigin();
    const float length = motion.length();
    float fraction = 0;
    // The plane between two convex shapes cannot be crossed sooner than the gap closes along its normal.
    for (int i = 0;; ++i) {
        const Gap gap = Measure(a, b);
        const float approach = -motion.dot(gap.normal);
        if (approach <= kGrazing * length) return std::nullopt;
        if (gap.distance <= clearance + kTouchTolerance || i == kMaxAdvances) return Impact{fraction, gap.normal};
        fraction += (gap.distance - clearance) / approach;
        if (fraction > 1) return std::nullopt;
        a.pose.setOrigin(start + motion * fraction);
    }
}

}  // namespace ferro::convex
