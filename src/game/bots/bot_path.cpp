/*
 * Finds a path over the navigation mesh and steers along it point by point. Find must succeed
 * before End is read; Follow checks for itself, and drops the path on arrival or when progress
 * stops.
 */
#include "game/bots/bot_path.h"

#include "engine/nav/nav_surface.h"
#include "game/core/utils.h"

namespace ferro {
namespace {

// A fight or a push can leave a bot with a wall between it and its path.
constexpr float kStuckSeconds = 1.5f;

}  // namespace

bool BotPath::Find(Vec3 from, Vec3 goal, float reach) {
    const NavMesh& mesh = NavSurface::Mesh();
    const std::optional<Vec3> end = mesh.Sample(goal, reach);
    pathLength = end ? mesh.FindPath(from, *end, pathPoints) : 0;
    headFor(0);
    return Found();
}

void BotPath::headFor(int point) {
    currentPathPoint = point;
    closest = std::numeric_limits<float>::max();
    secondsWithoutProgress = 0;
}

std::optional<Vec3> BotPath::Follow(Vec3 position, float reach, float deltaTime) {
    if (!Found()) return std::nullopt;
    if (Utils::CheckPlanarDistance(position, End(), reach) || secondsWithoutProgress > kStuckSeconds) {
        Drop();
        return std::nullopt;
    }
    // Passes several close points in one call. It cannot run past the end, because the last point
    // was just found to be out of reach.
    while (Utils::CheckPlanarDistance(position, pathPoints[size_t(currentPathPoint)], reach))
        headFor(currentPathPoint + 1);

    const Vec3 way = Planar(pathPoints[size_t(currentPathPoint)] - position);
    // Only a new shortest distance counts as progress, so a bot that sways in front of a wall
    // still runs out of time.
    secondsWithoutProgress = glm::length(way) < closest ? 0 : secondsWithoutProgress + deltaTime;
    closest = std::min(closest, glm::length(way));
    return way;
}

}  // namespace ferro
