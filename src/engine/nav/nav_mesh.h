#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/math.h"

namespace ferro {

// The part of a flat field, at height 0, where a walker's centre can be. It is one connected piece: pockets that
// cannot be reached from the largest open area are left out.
class NavMesh {
public:
    // A convex outline on the ground; heights are ignored.
    using Outline = std::vector<Vec3>;

    NavMesh();
    NavMesh(std::span<const Outline> floors, std::span<const Outline> obstacles, float walkerRadius);
    NavMesh(NavMesh&&) noexcept;
    NavMesh& operator=(NavMesh&&) noexcept;
    ~NavMesh();

    // The nearest point of the mesh no farther than `radius` along the ground.
    std::optional<Vec3> Sample(Vec3 position, float radius) const;

    // Writes the corners of the shortest way, both ends included, and returns how many there are: 0 without a way.
    int FindPath(Vec3 from, Vec3 to, std::span<Vec3> corners) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace ferro
