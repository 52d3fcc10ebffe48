#pragma once

#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/scratch.h"

namespace ferro {

// Positive when the outline runs counter-clockwise (x right, y up).
float SignedArea(std::span<const Vec2> outline);

// Counter-clockwise triangles that fill an outline that does not cross itself, as indices into it.
std::vector<uint32_t> Triangulate(std::span<const Vec2> outline);

// The counter-clockwise outline of a rubber band around the points, which it reorders.
Scratch<Vec2> ConvexHull(std::span<Vec2> points);

}  // namespace ferro
