/*
 * Builds the bare surface of one primitive from its JSON value. ReadShape finds the first known
 * name that the part has and calls the matching method of a ShapeReader, which takes further
 * settings from the same part. Most solids are a profile turned around the y axis by Revolve,
 * which, like the box, tube, prism and path, hands rings to Loft to be joined by triangles. Patch
 * and checker fill the ground directly instead. The faceted, decal and blend marks tell whoever
 * shades the shape how to treat it.
 */
#include "engine/geometry/shapes.h"

#include "engine/base/random.h"
#include "engine/geometry/polygon.h"

namespace ferro {
namespace {

using Ring = std::vector<Vec3>;

// Joins rings of equally many points, bottom to top, each running clockwise seen from above. A ring of one point
// closes the surface there.
Shape Loft(const std::vector<Ring>& rings, bool wraps = true) {
    Shape shape;
    uint32_t lower = 0;
    for (size_t r = 0; r < rings.size(); ++r) {
        const auto upper = uint32_t(shape.points.size());
        shape.points.insert(shape.points.end(), rings[r].begin(), rings[r].end());
        const auto below = upper - lower, above = uint32_t(rings[r].size());
        // Each step adds a quad as two triangles. The remainders let a ring of one point stand for
        // every corner, and the triangle that would then have two equal corners is left out. An
        // open strip has one quad fewer than points: 8 points make 7 quads, or 8 when wrapped.
        for (uint32_t i = 0; r > 0 && i + !wraps < std::max(below, above); ++i) {
            const uint32_t a = lower + i % below, b = lower + (i + 1) % below;
            const uint32_t c = upper + (i + 1) % above, d = upper + i % above;
            if (below > 1) shape.triangles.insert(shape.triangles.end(), {a, b, c});
            if (above > 1) shape.triangles.insert(shape.triangles.end(), {a, c, d});
        }
        lower = upper;
    }
    return shape;
}

// 0 degrees is +z and 90 is +x, so rising angles run clockwise from above, as Loft expects.
Vec3 OnCircle(float degrees) {
    return {std::sin(degrees * kDegToRad), 0, std::cos(degrees * kDegToRad)};
}

Shape Scaled(Shape shape, Vec3 size) {
    for (Vec3& point : shape.points) point *= size;
    return shape;
}

// Reads one part's primitive. Sizes are full extents: a sphere of size 1 is one metre across.
class ShapeReader {
public:
    ShapeReader(Fields& f, const Json& value, int roundness) : f(f), value(value), roundness(roundness) {}

    Shape Box() {
        const Vec3 half = Size() * 0.5f;
        const float bevel = std::min(f.Get("bevel", 0.f), std::min({half.x, half.y, half.z}) * 0.9f);
        const Vec2 taper = f.Get("taper", Vec2(1));
        // A ring at height y, drawn in by inset and with its corners cut off by cut. The blend
        // runs from 0 at the bottom to 1 at the top, so only the upper end takes the full taper.
        const auto ring = [&](float y, float inset, float cut) {
            const Vec2 reach = (Vec2(half.x, half.z) - inset) * Lerp(Vec2(1), taper, 0.5f + y / (2 * half.y));
            const Vec2 in = glm::max(reach - cut, 0.f);
            if (bevel == 0) {
                return Ring{
                    {reach.x, y, reach.y}, {reach.x, y, -reach.y}, {-reach.x, y, -reach.y}, {-reach.x, y, reach.y}};
            }
            return Ring{{in.x, y, reach.y},   {reach.x, y, in.y},   {reach.x, y, -in.y}, {in.x, y, -reach.y},
                        {-in.x, y, -reach.y}, {-reach.x, y, -in.y}, {-reach.x, y, in.y}, {-in.x, y, reach.y}};
        };
        // With half extents of 1 and a bevel of 0.2, the rings reach 0.8 at height -1, then 1 with
        // cut corners at -0.8 and 0.8, and 0.8 again at height 1. The end rings put 8 points in 4
        // places, because Loft joins neighbouring rings point by point.
        std::vector<Ring> rings{ring(-half.y, bevel, 0), ring(half.y, bevel, 0)};
        if (bevel > 0)
            rings.insert(rings.begin() + 1, {ring(bevel - half.y, 0, bevel), ring(half.y - bevel, 0, bevel)});
        // Each end is a fan from one of its own corners.
        rings.insert(rings.begin(), {rings.front()[0]});
        rings.push_back({rings.back()[0]});
        Shape shape = Loft(rings);
        shape.faceted = true;
        return shape;
    }

    Shape Sphere() {
        const int sides = Sides(10);
        // 10 sides give 6 steps from pole to pole. The radius is all but 0 at both ends, so
        // Revolve makes each pole a single point.
        return Scaled(Revolve(Arc({0, 0}, 0.5f, -90, 90, std::max(sides * 3 / 5, 2)), sides), Size());
    }

    // The upper half of a sphere, standing on its origin.
    Shape Dome() {
        const int sides = Sides(10);
        std::vector<Vec2> profile = Arc({0, 0}, 0.5f, 0, 90, std::max(sides * 3 / 10, 2));
        profile.insert(profile.begin(), Vec2(0));
        return Scaled(Revolve(profile, sides), Size() * Vec3(1, 2, 1));
    }

    Shape Cylinder() { return Frustum(f.Get("taper", 1.f)); }

    Shape Cone() { return Frustum(0); }

    Shape Capsule() {
        const Vec3 size = Size();
        const int sides = Sides(8), steps = std::max(sides / 4, 2);
        // The caps are round before scaling: for a size of 1, 3, 1 the radius is 0.5 and the arcs
        // are centred at -1 and 1. A squat 2, 1, 2 has both arcs at 0 and is then stretched to 2
        // across.
        const float radius = std::min(size.x, size.y) / 2, reach = size.y / 2 - radius;
        std::vector<Vec2> profile = Arc({0, -reach}, radius, -90, 0, steps);
        for (const Vec2 point : Arc({0, reach}, radius, 0, 90, steps)) profile.push_back(point);
        return Scaled(Revolve(profile, sides), Vec3(size.x, 2 * radius, size.z) / (2 * radius));
    }

    Shape Torus() {
        // The value is the outer width: at 1, the default tube is 0.2 thick and its centre runs at
        // 0.4. The profile ends where it began, in points that coincide but are not shared.
        const float across = ReadAs<float>(value), radius = f.Get("thickness", across / 5) / 2;
        return Revolve(Arc({across / 2 - radius, 0}, radius, -180, 180, 4 * roundness), Sides(12));
    }

    // [radius, height] pairs from the bottom up; a radius of 0 closes that end.
    Shape Lathe() { return Revolve(Points<Vec2>(2), Sides(10)); }

    // [x, y, z, radius] along a spine: horns, tails, branches.
    Shape Tube() {
        const std::vector<Vec4> spine = Points<Vec4>(2);
        const int sides = Sides(6);
        std::vector<Ring> rings{{Vec3(spine.front())}};
        Vec3 across = LookRotation(Vec3(spine[1] - spine[0])) * kRight;
        for (size_t i = 0; i < spine.size(); ++i) {
            const Vec3 along = Normalized(Vec3(spine[std::min(i + 1, spine.size() - 1)] - spine[i - (i > 0)]));
            // The last ring's direction is carried on with its part along the spine removed, so
            // that rings do not twist against each other where the spine bends.
            across = Normalized(across - along * glm::dot(across, along));
            Ring& ring = rings.emplace_back();
            for (int side = 0; side < sides; ++side) {
                ring.push_back(Vec3(spine[i]) +
                               AngleAxis(360.f * float(side) / float(sides), along) * across * spine[i].w);
            }
        }
        rings.push_back({Vec3(spine.back())});
        return Loft(rings);
    }

    // An outline in x and y, given depth along z: blades, wings, capes.
    Shape Prism() {
        std::vector<Vec2> outline = Points<Vec2>(3);
        if (SignedArea(outline) < 0) std::ranges::reverse(outline);
        const float half = f.Get("depth", 0.1f) / 2;
        std::vector<Ring> faces(2);
        for (const Vec2 point : outline) {
            faces[0].emplace_back(point, -half);
            faces[1].emplace_back(point, half);
        }
        Shape shape = Loft(faces);
        const std::vector<uint32_t> fill = Triangulate(outline);
        // The fill runs counter-clockwise seen from -z, so the face at -half takes it backwards
        // and the other one as it is. Loft put the second outline right after the first, hence the
        // offset.
        shape.triangles.insert(shape.triangles.end(), fill.rbegin(), fill.rend());
        for (const uint32_t index : fill) shape.triangles.push_back(index + uint32_t(outline.size()));
        shape.faceted = true;
        return shape;
    }

    Shape Rock() {
        // Read without Sides: more points would draw other offsets, and a close-up would show a
        // different rock.
        const int sides = std::clamp(f.Get("sides", 6), 3, 64);
        Shape shape = Revolve(Arc({0, 0}, 0.5f, -90, 90, std::max(sides * 2 / 3, 2)), sides);
        Rng rng(f.Get("seed", uint64_t(1)));
        const float rough = f.Get("rough", 0.1f);
        // Triangles share their points, so moving one opens no gap between them. The shift comes
        // before scaling and grows with the size.
        for (Vec3& point : shape.points) point += rng.OnUnitSphere() * rough;
        shape.faceted = true;
        return Scaled(shape, Size());
    }

    // The second colour lies at the rim.
    Shape Disc() {
        const Vec2 size = ReadAs<Vec2>(value);
        // From the rim inwards, which makes the disc face up. The hole is a share of the size: 0.5
        // leaves an opening half as wide as the disc, and 0 gives one point in the middle.
        Shape shape = Revolve({{0.5f, 0}, {f.Get("hole", 0.f) / 2, 0}}, Sides(16));
        for (const Vec3 point : shape.points) shape.blend.push_back(glm::length(point) > 0.4999f);
        shape.decal = true;
        return Scaled(shape, {size.x, 1, size.y});
    }

    // An outline in x and z, filled.
    Shape Patch() {
        const std::vector<Vec2> outline = f.Get("curved", false) ? Spline(Points<Vec2>(3), true) : Points<Vec2>(3);
        Shape shape;
        for (const Vec2 point : outline) shape.points.emplace_back(point.x, 0, point.y);
        shape.triangles = Triangulate(outline);
        // Turns the counter-clockwise fill clockwise from above, so that it faces up.
        std::ranges::reverse(shape.triangles);
        shape.decal = true;
        return shape;
    }

    // A winding strip through points in x and z.
    Shape Path() {
        const std::vector<Vec2> line = Spline(Points<Vec2>(2), false);
        const float half = f.Get("width", 2.f) / 2, rough = f.Get("rough", 0.15f);
        Rng rng(f.Get("seed", uint64_t(1)));
        std::vector<Ring> rungs;
        for (size_t i = 0; i < line.size(); ++i) {
            const Vec2 along = Normalized(line[std::min(i + 1, line.size() - 1)] - line[i - (i > 0)]);
            const Vec3 middle(line[i].x, 0, line[i].y), right(along.y, 0, -along.x);
            const auto edge = [&](float side) { return middle + right * side * half * (1 + rng.Range(-rough, rough)); };
            const Vec3 tip = Vec3(along.x, 0, along.y) * half * 0.5f;
            // An end gets an extra rung, 0.55 as wide and a quarter of the width further out,
            // which rounds it off. Right comes before left in each rung, so that the strip faces
            // up.
            if (i == 0) rungs.push_back({edge(0.55f) - tip, edge(-0.55f) - tip});
            rungs.push_back({edge(1), edge(-1)});
            if (i + 1 == line.size()) rungs.push_back({edge(0.55f) + tip, edge(-0.55f) + tip});
        }
        Shape shape = Loft(rungs, false);
        shape.decal = true;
        return shape;
    }

    // Squares that take the two colours in turn.
    Shape Checker() {
        const Vec2 size = ReadAs<Vec2>(value);
        // A whole number of cells is fitted to the size: 10 with a cell of 3 gives 3 cells, each
        // 3.33 wide.
        const glm::ivec2 cells = glm::clamp(glm::round(size / f.Get("cell", 2.f)), 1.f, 256.f);
        Shape shape;
        for (int z = 0; z < cells.y; ++z) {
            for (int x = 0; x < cells.x; ++x) {
                const auto first = uint32_t(shape.points.size());
                for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
                    const Vec2 point = ((Vec2(x, z) + corner) / Vec2(cells) - 0.5f) * size;
                    shape.points.emplace_back(point.x, 0, point.y);
                    shape.blend.push_back(float((x + z) % 2));
                }
                for (const uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) shape.triangles.push_back(first + corner);
            }
        }
        shape.decal = true;
        return shape;
    }

private:
    Vec3 Size() const { return ReadAs<Vec3>(value); }

    // Five sides or fewer are a shape of their own, not a coarse circle.
    int Sides(int usual) {
        const int sides = std::clamp(f.Get("sides", usual), 3, 128);
        return sides > 5 ? sides * roundness : sides;
    }

    template <class V>
    std::vector<V> Points(size_t least) const {
        std::vector<V> points = ReadAs<std::vector<V>>(value);
        if (points.size() < least) value.Fail("there are too few points");
        return points;
    }

    static std::vector<Vec2> Arc(Vec2 center, float radius, float from, float to, int steps) {
        std::vector<Vec2> points;
        // Angle 0 points away from the axis and 90 up. Both ends are included, so there are steps
        // + 1 points.
        for (int i = 0; i <= steps; ++i) {
            const float angle = Lerp(from, to, float(i) / float(steps)) * kDegToRad;
            points.push_back(center + Vec2(std::cos(angle), std::sin(angle)) * radius);
        }
        return points;
    }

    // A Catmull-Rom curve through the points, about one point a metre.
    static std::vector<Vec2> Spline(const std::vector<Vec2>& points, bool closed) {
        const int count = int(points.size());
        // A closed curve goes round to the other end for missing neighbours; an open one repeats
        // its end point.
        const auto at = [&](int i) {
            return points[size_t(closed ? (i + count) % count : std::clamp(i, 0, count - 1))];
        };
        std::vector<Vec2> curve;
        for (int i = 0; i < count - !closed; ++i) {
            const Vec2 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
            // A stretch of 3.2 takes 4 steps. It starts exactly on b and stops short of c, which
            // begins the next stretch; that is why an open curve still needs its last point added.
            const int steps = std::clamp(CeilToInt(glm::distance(b, c)), 2, 64);
            for (int step = 0; step < steps; ++step) {
                const float t = float(step) / float(steps);
                curve.push_back(b + 0.5f * t *
                                        (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
            }
        }
        if (!closed) curve.push_back(points.back());
        return curve;
    }

    // An "arc" of less than a full turn is centred on +z.
    Shape Revolve(const std::vector<Vec2>& profile, int sides) {
        const float arc = f.Get("arc", 360.f);
        const bool whole = arc >= 360;
        std::vector<Ring> rings;
        for (const Vec2 point : profile) {
            Ring& ring = rings.emplace_back();
            // An open arc needs one point more than it has sides: at 180 degrees and 4 sides they
            // stand at -90, -45, 0, 45 and 90. On the axis a single point closes the surface.
            for (int side = 0; side < (point.x < 1e-5f ? 1 : sides + !whole); ++side) {
                ring.push_back(OnCircle(arc * float(side) / float(sides) - (whole ? 0 : arc / 2)) * point.x +
                               kUp * point.y);
            }
        }
        return Loft(rings, whole);
    }

    Shape Frustum(float top) {
        // Closed below by a point on the axis. A top of 0 already ends in such a point, so only a
        // wider one needs the extra lid.
        std::vector<Vec2> profile{{0, -0.5f}, {0.5f, -0.5f}, {top / 2, 0.5f}};
        if (top > 0) profile.emplace_back(0, 0.5f);
        return Scaled(Revolve(profile, Sides(8)), Size());
    }

    Fields& f;
    const Json& value;
    int roundness;
};

}  // namespace

std::optional<Shape> ReadShape(Fields& part, int roundness) {
    using R = ShapeReader;
    constexpr std::pair<std::string_view, Shape (R::*)()> kShapes[] = {
        {"box", &R::Box},     {"sphere", &R::Sphere},   {"dome", &R::Dome},      {"cylinder", &R::Cylinder},
        {"cone", &R::Cone},   {"capsule", &R::Capsule}, {"torus", &R::Torus},    {"lathe", &R::Lathe},
        {"tube", &R::Tube},   {"prism", &R::Prism},     {"rock", &R::Rock},      {"disc", &R::Disc},
        {"patch", &R::Patch}, {"path", &R::Path},       {"checker", &R::Checker}};
    for (const auto& [name, read] : kShapes) {
        // The table's order decides when a part names two primitives: the first is built and the
        // other is not taken.
        if (const Json* value = part.Take(name)) return (ShapeReader(part, *value, roundness).*read)();
    }
    return {};
}

}  // namespace ferro
