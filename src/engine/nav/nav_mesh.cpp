/*
 * Turns flat floor and obstacle outlines into a Detour mesh and answers nearest-point and path
 * queries on it. The constructor runs the build once: BuildPolygons draws the floors into a Recast
 * grid, blocks the obstacles, shrinks the rest by the walker's radius and traces polygons,
 * FlagLargestPiece marks the ones that count, and Impl::Load hands them to Detour. Sample and
 * FindPath both go through Impl::Nearest, which brings a position to the ground and onto a marked
 * polygon. If a build step fails, impl stays null and the queries find nothing.
 */
#include "engine/nav/nav_mesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace ferro {
namespace {

// Used across the ground and for height alike. Outlines and the walker's radius are rounded to
// this grid.
constexpr float kCellSize = 0.2f;
// The ...Cells values count grid cells, so they change their real size with kCellSize: 40 cells of
// an edge are 8 units.
constexpr int kHeadroomCells = 3;
// Detour's own limit for a polygon; dtCreateNavMeshData turns down a larger one.
constexpr int kMaxPolygonCorners = 6;
constexpr int kMaxEdgeCells = 40;
constexpr float kMaxOutlineErrorCells = 1.0f;
constexpr int kMinRegionCells = 16;
constexpr int kMergeRegionCells = 400;
// The polygon flag that the query filter asks for. Polygons without it stay in the mesh but are
// not found or crossed.
constexpr unsigned short kReachable = 1;

constexpr int kMaxSearchNodes = 2048;
constexpr int kMaxPathPolygons = 256;
// A walker pressed against a wall stands a little off the mesh, and must still find its way.
constexpr float kPathEndReach = 2.0f;
// Keeps a point that lies on the mesh within reach when the radius is 0, in spite of rounding.
constexpr float kOnMeshTolerance = 0.001f;

// Ties each Recast object to its own free function, so that the early returns below release what
// was allocated.
template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, decltype([](T* p) { Free(p); })>;
using PolyMesh = Owned<rcPolyMesh, rcFreePolyMesh>;

Vec3 OnGround(Vec3 p) {
    return {p.x, 0, p.z};
}

// Splits the convex outline into a fan around its first corner: 5 corners give the triangles
// 0-1-2, 0-2-3 and 0-3-4.
void AddFloor(rcContext& context, const NavMesh::Outline& floor, rcHeightfield& field) {
    for (size_t i = 2; i < floor.size(); ++i) {
        const Vec3 a = OnGround(floor[0]), b = OnGround(floor[i - 1]), c = OnGround(floor[i]);
        rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, RC_WALKABLE_AREA, field);
    }
}

// Blocks the cells whose centres are inside, and those along the edges, so that no wall is too thin to count.
void Block(rcContext& context, const NavMesh::Outline& obstacle, rcCompactHeightfield& cells) {
    rcMarkConvexPolyArea(&context, &obstacle[0].x, int(obstacle.size()), -1, 1, RC_NULL_AREA, cells);
    for (size_t i = 0; i < obstacle.size(); ++i) {
        const Vec3 a = OnGround(obstacle[i]), b = OnGround(obstacle[(i + 1) % obstacle.size()]);
        // Steps are less than half a cell apart, so the walk skips no cell of note: an edge of 1
        // unit takes 11 steps. The added 1 also keeps an edge without length from dividing by
        // zero.
        const int steps = int(glm::distance(a, b) / kCellSize * 2) + 1;
        for (int step = 0; step < steps; ++step) {
            const Vec3 at = glm::mix(a, b, float(step) / float(steps));
            // The box has no width, so it marks just the cell that holds the point. Its height
            // spans the ground on both sides.
            const Vec3 low = at - Vec3(0, 1, 0), high = at + Vec3(0, 1, 0);
            rcMarkBoxArea(&context, &low.x, &high.x, RC_NULL_AREA, cells);
        }
    }
}

PolyMesh BuildPolygons(std::span<const NavMesh::Outline> floors, std::span<const NavMesh::Outline> obstacles,
                       float walkerRadius) {
    // Starts inside out, so that the first corner sets both bounds.
    Vec3 low(std::numeric_limits<float>::max()), high(-low);
    for (const auto& floor : floors) {
        for (const Vec3& corner : floor) {
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
    }
    // The corners' own heights are dropped here, as the floors are drawn at height 0.
    low.y = 0;
    high.y = 1;
    int width = 0, depth = 0;
    rcCalcGridSize(&low.x, &high.x, kCellSize, &width, &depth);

    // Without logging and timers.
    rcContext context(false);
    const Owned<rcHeightfield, rcFreeHeightField> field(rcAllocHeightfield());
    if (!rcCreateHeightfield(&context, *field, width, depth, &low.x, &high.x, kCellSize, kCellSize)) return {};
    for (const auto& floor : floors) AddFloor(context, floor, *field);

    const Owned<rcCompactHeightfield, rcFreeCompactHeightfield> cells(rcAllocCompactHeightfield());
    if (!rcBuildCompactHeightfield(&context, kHeadroomCells, 1, *field, *cells)) return {};
    // Obstacles must be blocked before the erosion below, which then keeps the walker's radius
    // away from them as well as from the floors' rims.
    for (const auto& obstacle : obstacles) Block(context, obstacle, *cells);

    const Owned<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
    PolyMesh polygons(rcAllocPolyMesh());
    // Each stage needs the result of the one before, and the first failure ends the chain. The
    // radius is rounded up to whole cells: 0.5 / 0.2 = 2.5 becomes 3 cells, or 0.6 units.
    const bool built = rcErodeWalkableArea(&context, int(std::ceil(walkerRadius / kCellSize)), *cells) &&
                       rcBuildDistanceField(&context, *cells) &&
                       rcBuildRegions(&context, *cells, 0, kMinRegionCells, kMergeRegionCells) &&
                       rcBuildContours(&context, *cells, kMaxOutlineErrorCells, kMaxEdgeCells, *contours) &&
                       rcBuildPolyMesh(&context, *contours, kMaxPolygonCorners, *polygons);
    if (!built || polygons->npolys == 0) return {};
    // The grid can put the surface a cell above the ground; the mesh is kept flat at 0.
    for (int i = 0; i < polygons->nverts; ++i) polygons->verts[i * 3 + 1] = 0;
    return polygons;
}

// Flags the polygons of the connected piece with the largest area.
void FlagLargestPiece(rcPolyMesh& mesh) {
    // A flood fill over neighbouring polygons. Each piece is named by its lowest polygon index,
    // and -1 means not visited.
    std::vector<int> pieceOf(mesh.npolys, -1), open;
    int largest = 0;
    long largestArea = -1;
    for (int piece = 0; piece < mesh.npolys; ++piece) {
        if (pieceOf[piece] >= 0) continue;
        pieceOf[piece] = piece;
        open.push_back(piece);
        long area = 0;
        while (!open.empty()) {
            // A polygon takes 2 * nvp numbers: its corners, padded with RC_MESH_NULL_IDX, then the
            // neighbour across each edge.
            const unsigned short* corners = mesh.polys + open.back() * mesh.nvp * 2;
            open.pop_back();
            const int count = int(std::find(corners, corners + mesh.nvp, RC_MESH_NULL_IDX) - corners);
            for (int i = 0; i < count; ++i) {
                const unsigned short* a = mesh.verts + corners[i] * 3;
                const unsigned short* b = mesh.verts + corners[(i + 1) % count] * 3;
                // The shoelace sum, twice the area in cells: a square of 10 by 10 adds 200 or
                // -200, depending on its winding.
                area += long(a[0]) * b[2] - long(b[0]) * a[2];
                const int neighbour = corners[mesh.nvp + i];
                // An edge without a neighbour holds an index beyond the last polygon.
                if (neighbour < mesh.npolys && pieceOf[neighbour] < 0) {
                    pieceOf[neighbour] = piece;
                    open.push_back(neighbour);
                }
            }
        }
        // The sign only tells the winding. On a tie the earlier piece stays.
        if (std::abs(area) > largestArea) {
            largestArea = std::abs(area);
            largest = piece;
        }
    }
    for (int i = 0; i < mesh.npolys; ++i) mesh.flags[i] = pieceOf[i] == largest ? kReachable : 0;
}

}  // namespace

// The query keeps a pointer to the mesh beside it, so an Impl must stay where it is. NavMesh holds
// it by pointer and can be moved freely.
struct NavMesh::Impl {
    struct Spot {
        dtPolyRef polygon = 0;
        Vec3 point{};
    };

    bool Load(const rcPolyMesh& polygons) {
        dtNavMeshCreateParams params{};
        params.verts = polygons.verts;
        params.vertCount = polygons.nverts;
        params.polys = polygons.polys;
        params.polyAreas = polygons.areas;
        params.polyFlags = polygons.flags;
        params.polyCount = polygons.npolys;
        params.nvp = polygons.nvp;
        params.walkableHeight = params.walkableClimb = 1;
        params.cs = params.ch = kCellSize;
        params.buildBvTree = true;
        rcVcopy(params.bmin, polygons.bmin);
        rcVcopy(params.bmax, polygons.bmax);

        unsigned char* data = nullptr;
        int size = 0;
        if (!dtCreateNavMeshData(&params, &data, &size)) return false;
        // With DT_TILE_FREE_DATA the mesh frees the data, but only once init has succeeded; until
        // then it is ours to free.
        if (dtStatusFailed(mesh.init(data, size, DT_TILE_FREE_DATA))) {
            dtFree(data);
            return false;
        }
        filter.setIncludeFlags(kReachable);
        return dtStatusSucceed(query.init(&mesh, kMaxSearchNodes));
    }

    std::optional<Spot> Nearest(Vec3 position, float radius) const {
        const Vec3 centre = OnGround(position);
        const Vec3 reach(radius + kOnMeshTolerance, 1, radius + kOnMeshTolerance);
        Spot spot;
        query.findNearestPoly(&centre.x, &reach.x, &filter, &spot.polygon, &spot.point.x);
        spot.point.y = 0;
        // Detour searches a box, whose corners lie farther out than the radius: about 1.41 for a
        // radius of 1. The distance check makes it a circle.
        if (!spot.polygon || glm::distance(spot.point, centre) > reach.x) return std::nullopt;
        return spot;
    }

    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
};

// Defaulted here, where Impl is complete, because unique_ptr must be able to delete it.
NavMesh::NavMesh() = default;
NavMesh::NavMesh(NavMesh&&) noexcept = default;
NavMesh& NavMesh::operator=(NavMesh&&) noexcept = default;
NavMesh::~NavMesh() = default;

NavMesh::NavMesh(std::span<const Outline> floors, std::span<const Outline> obstacles, float walkerRadius) {
    if (floors.empty()) return;
    const PolyMesh polygons = BuildPolygons(floors, obstacles, walkerRadius);
    if (!polygons) return;
    // Must come before Load, which copies the flags into Detour's data.
    FlagLargestPiece(*polygons);
    impl = std::make_unique<Impl>();
    if (!impl->Load(*polygons)) impl.reset();
}

std::optional<Vec3> NavMesh::Sample(Vec3 position, float radius) const {
    const auto spot = impl ? impl->Nearest(position, radius) : std::nullopt;
    return spot ? std::optional(spot->point) : std::nullopt;
}

int NavMesh::FindPath(Vec3 from, Vec3 to, std::span<Vec3> corners) const {
    if (!impl || corners.empty()) return 0;
    // Both ends are moved onto the mesh, so the first corner written can differ from `from` by up
    // to kPathEndReach.
    const auto start = impl->Nearest(from, kPathEndReach), end = impl->Nearest(to, kPathEndReach);
    if (!start || !end) return 0;

    std::array<dtPolyRef, kMaxPathPolygons> corridor;
    int length = 0;
    impl->query.findPath(start->polygon, end->polygon, &start->point.x, &end->point.x, &impl->filter, corridor.data(),
                         &length, kMaxPathPolygons);
    if (length == 0) return 0;
    int count = 0;
    // Pulls the way tight through the corridor of polygons. It stops when `corners` is full, so a
    // longer way loses its last corners.
    impl->query.findStraightPath(&start->point.x, &end->point.x, corridor.data(), length, &corners[0].x, nullptr,
                                 nullptr, &count, int(corners.size()));
    return count;
}

}  // namespace ferro
