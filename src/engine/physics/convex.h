#pragma once

// Private to the physics module: exact geometry between two convex shapes.

#include <LinearMath/btTransform.h>

#include <optional>

class btConvexShape;

namespace ferro::convex {

// A shape and where it stands.
struct Placed {
    const btConvexShape* shape;
    btTransform pose;
};

// How far apart two shapes are (negative when they overlap), and the way that leads the first off the second.
struct Gap {
    float distance;
    btVector3 normal;
};

// Where along a motion, from 0 to 1, a shape first touches another.
struct Impact {
    float fraction;
    btVector3 normal;
};

Gap Measure(const Placed& a, const Placed& b);

// Slides `a` along `motion` until it is `clearance` from `b`. A shape that starts that close hits at once, unless it
// is moving along or away from `b`.
std::optional<Impact> Sweep(Placed a, const btVector3& motion, const Placed& b, float clearance);

}  // namespace ferro::convex
