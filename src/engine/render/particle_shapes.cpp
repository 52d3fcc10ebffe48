/*
 * Makes the flat figures that particles are drawn as, either from a table of names or from an
 * outline in the data. Outlines are generated around a circle, mirrored from a right half or given
 * in full, and then triangulated with full opacity. Bands instead builds its triangles directly,
 * because its opacity varies from ring to ring. The named shapes are made together on first use
 * and shared from then on.
 */
#include "engine/render/particle_shapes.h"

#include <fmt/core.h>

#include "engine/assets/fields.h"
#include "engine/geometry/polygon.h"

namespace ferro {
namespace {

using ShapePtr = std::shared_ptr<const ParticleShape>;

ShapePtr Filled(const std::vector<Vec2>& outline) {
    auto shape = std::make_shared<ParticleShape>();
    // The third component is the opacity, here full at every corner.
    for (const Vec2 point : outline) shape->corners.emplace_back(point, 1);
    shape->triangles = Triangulate(outline);
    return shape;
}

// Corners around a circle, at each of the radii in turn.
std::vector<Vec2> Around(size_t corners, std::vector<float> radii) {
    std::vector<Vec2> outline;
    for (size_t i = 0; i < corners; ++i) {
        // Angle 0 points to +y and the corners proceed toward +x. Ten corners with two radii
        // alternate between tip and notch, which gives a star of five points with one straight up.
        const float angle = 2 * kPi * float(i) / float(corners);
        outline.push_back(Vec2(std::sin(angle), std::cos(angle)) * radii[i % radii.size()]);
    }
    return outline;
}

// Concentric bands; each stop is a radius and an opacity.
ShapePtr Bands(uint32_t corners, std::vector<Vec2> stops) {
    auto shape = std::make_shared<ParticleShape>();
    for (uint32_t stop = 0; stop < stops.size(); ++stop) {
        for (const Vec2 point : Around(corners, {stops[stop].x})) shape->corners.emplace_back(point, stops[stop].y);
        for (uint32_t i = 0; stop > 0 && i < corners; ++i) {
            // Corners `a` and `b` are neighbours on this ring, and subtracting `corners` finds
            // their partners on the ring before. The remainder closes the circle: with 10 corners,
            // at stop 1 and i = 9, a is 19 and b is 10.
            const uint32_t a = stop * corners + i, b = stop * corners + (i + 1) % corners;
            shape->triangles.insert(shape->triangles.end(), {a, b, a - corners});
            // Around a radius of 0 the inner corners coincide, so this second triangle would have
            // no area.
            if (stops[stop - 1].x > 0) shape->triangles.insert(shape->triangles.end(), {b, b - corners, a - corners});
        }
    }
    return shape;
}

// The right half from top to bottom, mirrored.
ShapePtr Symmetric(std::vector<Vec2> outline) {
    // Going backwards keeps the outline one continuous loop, up the left side. Points on the axis
    // are not repeated, as their mirror image would be a duplicate corner. The square's two points
    // become four: (0.4, 0.4), (0.4, -0.4), (-0.4, -0.4), (-0.4, 0.4).
    for (size_t i = outline.size(); i-- > 0;) {
        if (outline[i].x != 0) outline.push_back({-outline[i].x, outline[i].y});
    }
    return Filled(outline);
}

const std::map<std::string, ShapePtr>& BuiltIn() {
    static const std::map<std::string, ShapePtr> shapes{
        {"circle", Filled(Around(10, {0.5f}))},
        {"triangle", Filled(Around(3, {0.55f}))},
        {"square", Symmetric({{0.4f, 0.4f}, {0.4f, -0.4f}})},
        {"diamond", Filled(Around(4, {0.5f, 0.3f}))},
        {"streak", Filled(Around(4, {0.5f, 0.07f}))},
        {"star", Filled(Around(10, {0.55f, 0.25f}))},
        {"spark", Filled(Around(8, {0.55f, 0.14f}))},
        {"burst", Filled(Around(16, {0.55f, 0.28f, 0.44f, 0.28f}))},
        {"snowflake", Filled(Around(12, {0.55f, 0.14f}))},
        {"smoke", Filled(Around(15, {0.5f, 0.5f, 0.39f}))},
        {"ring", Bands(24, {{0.43f, 1}, {0.5f, 1}})},
        {"wave", Bands(24, {{0.28f, 0}, {0.5f, 1}})},
        {"bubble", Bands(10, {{0, 0.2f}, {0.36f, 0.3f}, {0.5f, 1}})},
        {"glow", Bands(12, {{0, 1}, {0.22f, 0.45f}, {0.5f, 0}})},
        {"plus",
         Symmetric({{0.16f, 0.5f}, {0.16f, 0.16f}, {0.5f, 0.16f}, {0.5f, -0.16f}, {0.16f, -0.16f}, {0.16f, -0.5f}})},
        {"flame", Symmetric({{0, 0.6f}, {0.17f, 0.22f}, {0.33f, -0.08f}, {0.3f, -0.3f}, {0.13f, -0.44f}})},
        {"leaf", Symmetric({{0, 0.5f}, {0.22f, 0.18f}, {0.22f, -0.18f}, {0, -0.5f}})},
        {"heart", Symmetric({{0, 0.24f}, {0.16f, 0.44f}, {0.38f, 0.42f}, {0.5f, 0.2f}, {0.4f, -0.08f}, {0, -0.48f}})},
        {"arrow", Symmetric({{0, 0.45f}, {0.45f, 0}, {0.45f, -0.32f}, {0, 0.1f}})},
        {"foot", Symmetric({{0.09f, 0.3f}, {0.17f, 0.14f}, {0.12f, -0.22f}, {0.05f, -0.3f}})},
        {"bolt",
         Filled({{0.18f, 0.55f}, {0.06f, 0.1f}, {0.3f, 0.1f}, {-0.18f, -0.55f}, {-0.06f, -0.1f}, {-0.3f, -0.1f}})},
    };
    return shapes;
}

}  // namespace

ShapePtr ParticleShape::Circle() {
    return BuiltIn().at("circle");
}

ShapePtr ParticleShape::Load(const Json& json) {
    // Anything but a string is read as an outline and makes a new shape on every call.
    if (!json.IsString()) return Filled(ReadAs<std::vector<Vec2>>(json));
    const auto found = BuiltIn().find(json.String());
    // The return below relies on Fail not coming back, since `found` is then the end of the map.
    if (found == BuiltIn().end()) json.Fail(fmt::format("there is no particle shape \"{}\"", json.String()));
    return found->second;
}

}  // namespace ferro
