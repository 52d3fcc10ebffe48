#pragma once

#include <array>
#include <optional>

#include "engine/base/math.h"

namespace ferro {

// A way over the navigation mesh, and how far along it a bot has come.
class BotPath {
public:
    // Looks for a way to the mesh's nearest point within `reach` of `goal`.
    bool Find(Vec3 from, Vec3 goal, float reach);
    void Drop() { pathLength = 0; }
    bool Found() const { return pathLength > 0; }
    Vec3 End() const { return pathPoints[size_t(pathLength - 1)]; }

    // The direction to walk in. Within `reach` of the end, or when the walker gets nowhere, the path is dropped and
    // there is none.
    std::optional<Vec3> Follow(Vec3 position, float reach, float deltaTime);

private:
    void headFor(int point);

    std::array<Vec3, 100> pathPoints;
    int pathLength = 0;
    int currentPathPoint = 0;
    float closest = 0;  // to the current point so far
    float secondsWithoutProgress = 0;
};

}  // namespace ferro
