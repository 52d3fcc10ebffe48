#pragma once

#include "engine/assets/fields.h"

namespace ferro {

// The bare surface of one primitive. Seen from outside, each triangle's corners run clockwise.
struct Shape {
    std::vector<Vec3> points;
    std::vector<uint32_t> triangles;
    // Per point, how much of the part's second colour it takes. Empty: from the lowest point to the highest.
    std::vector<float> blend;
    // Has edges that no smooth shading should round off.
    bool faceted = false;
    // Lies flat on the ground: no outline and no shadow.
    bool decal = false;
};

// The primitive that a model part names ("box", "sphere", ...), or nothing when it names none.
// `roundness` multiplies the number of sides of round shapes.
std::optional<Shape> ReadShape(Fields& part, int roundness);

}  // namespace ferro
