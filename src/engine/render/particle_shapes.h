#pragma once

#include <memory>
#include <vector>

#include "engine/assets/json.h"
#include "engine/base/math.h"

namespace ferro {

// The flat figure that a particle is drawn as, about one unit across, with its tip toward +y.
struct ParticleShape {
    std::vector<Vec3> corners;  // x, y and opacity
    std::vector<uint32_t> triangles;

    // One of the built-in names ("circle", "star", "glow", ...), or an outline of [x, y] points.
    static std::shared_ptr<const ParticleShape> Load(const Json& json);
    static std::shared_ptr<const ParticleShape> Circle();
};

}  // namespace ferro
