/*
 * Collects the triangles of one view in three batches: solid models with their ink shells,
 * shadows, and whatever must be blended. Begin comes first, because it empties the batches and
 * sets the view and lighting that the other methods read. Vertices are stored in world space, with
 * their colour and their share of light already worked out.
 */
#include "engine/render/draw_list.h"

#include <glm/matrix.hpp>

#include "engine/geometry/polygon.h"

namespace ferro {
namespace {

// Clear of the paths and patches that lie on the ground.
constexpr float kShadowLift = 0.05f;

uint32_t Premultiplied(Color color, bool additive) {
    // With premultiplied blending, an alpha of 0 adds the colour and hides nothing behind it.
    return Color{color.r * color.a, color.g * color.a, color.b * color.a, additive ? 0 : color.a}.Packed();
}

void AddFan(Batch& batch, uint32_t corners) {
    // Must run before the corners are added, since it takes the next free vertex as the first one.
    // Five corners give the triangles 0 1 2, 0 2 3 and 0 3 4; fewer than three give none.
    const auto first = uint32_t(batch.vertices.size());
    for (uint32_t i = 2; i < corners; ++i) batch.indices.insert(batch.indices.end(), {first, first + i - 1, first + i});
}

}  // namespace

void Batch::AddTriangles(std::span<const uint32_t> corners, bool reversed) {
    const auto first = uint32_t(vertices.size());
    const size_t start = indices.size();
    indices.insert(indices.end(), corners.begin(), corners.end());
    // The corners count from the model's own first vertex, so this too comes before the vertices
    // are added: in a batch of 100, corner 2 becomes 102.
    for (size_t i = start; i < indices.size(); ++i) indices[i] += first;
    // Turning the whole run round flips the winding of each triangle: 0 1 2 3 4 5 becomes 5 4 3 2
    // 1 0.
    if (reversed) std::reverse(indices.begin() + ptrdiff_t(start), indices.end());
}

DrawVertex* Batch::Extend(size_t count) {
    vertices.resize(vertices.size() + count);
    // The pointer holds only until the batch grows again.
    return vertices.data() + vertices.size() - count;
}

void Batch::AddUnlit(Vec3 position, Color color, bool additive) {
    vertices.push_back({position, Premultiplied(color, additive), DrawVertex::kUnlit});
}

void DrawList::Begin(const View& newView) {
    view = newView;
    lighting = &Lighting::Current();
    solid.Clear();
    shadows.Clear();
    blended.Clear();
}

void DrawList::AddModel(const Model& model, const Mat4& place, Color tint, Color flash) {
    const glm::mat3 basis(place);
    const Vec3 origin = place[3];
    // A negative volume means a mirrored model, whose triangles need reversing. The cube root
    // serves below as the mean scale: at 0.1 the outline has 0.2 of its width, and from 0.5 up all
    // of it.
    const float volume = glm::determinant(basis);
    if (volume == 0 || tint.a <= 0) return;
    const glm::mat3 turn(glm::normalize(basis[0]), glm::normalize(basis[1]), glm::normalize(basis[2]));
    // A vector times a matrix applies the transpose, which here undoes the turn. Moving the light
    // once saves turning each normal.
    const Vec3 toLight = lighting->toLight * turn;  // in the model's own space

    const auto addVertices = [&](Batch& batch) {
        DrawVertex* out = batch.Extend(model.vertices.size());
        // A part's vertices mostly share their colour.
        Color last{-1};
        uint32_t packed = 0;
        for (const Model::Vertex& vertex : model.vertices) {
            if (vertex.color != last) {
                const Color color = (last = vertex.color) * tint;
                // The flash's alpha is its strength, and the vertex keeps its own alpha.
                packed = Premultiplied(Lerp(color, flash.WithAlpha(color.a), flash.a), false);
            }
            *out++ = {basis * vertex.position + origin, packed,
                      vertex.glow ? DrawVertex::kUnlit : glm::dot(vertex.normal, toLight)};
        }
    };
    const bool faded = tint.a < 1;
    if (faded || !model.translucent.empty()) {
        // Both lists index the one copy of the vertices added after them. The translucent
        // triangles come last, to be drawn over the rest.
        if (faded) blended.AddTriangles(model.solid);
        blended.AddTriangles(model.translucent);
        addVertices(blended);
    }
    if (faded || model.solid.empty()) return;

    solid.AddTriangles(model.solid, volume < 0);
    addVertices(solid);
    // By now the model's vertices are in the batch, so these indices count from the shell points
    // that follow.
    solid.AddTriangles(model.shellTriangles, volume < 0);
    // The outline shrinks away with a model that is scaled to nothing.
    const glm::mat3 widen = turn * (view.outline * std::min(2 * std::cbrt(std::abs(volume)), 1.f));
    const uint32_t ink = lighting->ink.Packed();
    DrawVertex* out = solid.Extend(model.shell.size());
    for (const Model::ShellPoint& point : model.shell) {
        *out++ = {basis * point.position + origin + widen * point.outward, ink, DrawVertex::kUnlit};
    }
}

void DrawList::AddCastShadows(const Model& model, const Mat4& place) {
    const float ground = std::max(place[3].y, 0.f);
    // Shorter than the light would make them, and toward the viewer, so that a prop never hides its own shadow.
    const Vec2 slant = Vec2(-lighting->toLight.x, -std::abs(lighting->toLight.z) * 0.5f) / lighting->toLight.y * 0.7f;
    for (const std::vector<Vec3>& caster : model.casters) {
        Scratch<Vec2> flattened;
        for (const Vec3 corner : caster) {
            // A corner moves along the slant by its height above the ground: with a slant of (0.3,
            // -0.2), one 2 up lands 0.6 and -0.4 away. Those below the ground are not shifted.
            const Vec3 point = place * Vec4(corner, 1);
            flattened.push_back(Vec2(point.x, point.z) + slant * std::max(point.y - ground, 0.f));
        }
        const Scratch<Vec2> outline = ConvexHull(flattened);
        AddFan(shadows, uint32_t(outline.size()));
        for (const Vec2 point : outline) shadows.AddUnlit({point.x, ground + kShadowLift, point.y}, lighting->shadow);
    }
}

void DrawList::AddRoundShadow(Vec3 ground, float radius) {
    const uint32_t corners = view.closeUp ? 48 : radius < 0.35f ? 8 : 18;
    AddFan(shadows, corners);
    for (uint32_t i = 0; i < corners; ++i) {
        const float angle = 2 * kPi * float(i) / float(corners);
        shadows.AddUnlit(ground + Vec3(std::cos(angle) * radius, kShadowLift, std::sin(angle) * radius),
                         lighting->shadow);
    }
}

bool Drawable::IsVisible() const {
    // Asks about the camera that draws the screen alone, so without one nothing is visible.
    const Camera* camera = Camera::Main();
    return camera && IsLive() && camera->CurrentView().Sees(WorldBounds());
}

}  // namespace ferro
