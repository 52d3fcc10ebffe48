/*
 * Measures, triangulates and wraps 2D outlines. All three functions rest on Turn, which gives
 * twice the signed area of the triangle a, b, c, so the direction in which points run decides the
 * signs throughout.
 */
#include "engine/geometry/polygon.h"

#include <numeric>

namespace ferro {
namespace {

// Positive for a left turn at b.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

}  // namespace

float SignedArea(std::span<const Vec2> outline) {
    float twice = 0;
    // A fan from the first point; where the outline is hollow, triangles of negative area cancel
    // what the others cover too much.
    for (size_t i = 2; i < outline.size(); ++i) twice += Turn(outline[0], outline[i - 1], outline[i]);
    return twice / 2;
}

// Ear clipping. An outline that crosses itself runs out of ears, and is then cut wherever the search stands.
std::vector<uint32_t> Triangulate(std::span<const Vec2> outline) {
    std::vector<uint32_t> left(outline.size()), triangles;
    std::iota(left.begin(), left.end(), 0);
    if (SignedArea(outline) < 0) std::ranges::reverse(left);
    for (size_t at = 0, misses = 0; left.size() >= 3; at %= left.size()) {
        const uint32_t i = left[(at + left.size() - 1) % left.size()], j = left[at], k = left[(at + 1) % left.size()];
        const Vec2 a = outline[i], b = outline[j], c = outline[k];
        const auto inside = [&](uint32_t n) {
            const Vec2 p = outline[n];
            return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
        };
        // Misses counts the corners refused in a row. After a full round the next one is cut
        // regardless, so n points always end as n - 2 triangles.
        if (misses < left.size() && (Turn(a, b, c) <= 0 || std::ranges::any_of(left, inside))) {
            ++misses;
            ++at;
            continue;
        }
        triangles.insert(triangles.end(), {i, j, k});
        left.erase(left.begin() + ptrdiff_t(at));
        misses = 0;
    }
    return triangles;
}

Scratch<Vec2> ConvexHull(std::span<Vec2> points) {
    Scratch<Vec2> hull;
    if (points.size() < 3) return hull;
    std::ranges::sort(points, {}, [](Vec2 p) { return std::pair(p.x, p.y); });
    // The first pass builds the lower edge from left to right, the second the upper edge back.
    // Each pass drops its last point, as the other one starts with it.
    for (int half = 0; half < 2; ++half) {
        const size_t start = hull.size();
        for (const Vec2 point : points) {
            while (hull.size() >= start + 2 && Turn(hull[hull.size() - 2], hull.back(), point) <= 1e-4f)
                hull.pop_back();
            hull.push_back(point);
        }
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

}  // namespace ferro
