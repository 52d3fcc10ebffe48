/*
 * Draws a view of the world in layers: solid triangles first, then shadows, then what is
 * see-through. Draw sorts the live drawables into scenery and the rest. Scenery is merged into
 * buffers that stay on the device until the merge key changes, and is culled by ground cell; the
 * rest is culled per drawable and streamed anew for each view. DrawOnly skips the scenery buffers
 * and draws exactly what it is given. Both fill the shared list and end in Render, which sets the
 * depth, blend and stencil state it depends on.
 */
#include "engine/render/world_pass.h"

#include <map>

#include "engine/render/mesh.h"

namespace ferro {
namespace {

// Two tones with a soft edge between them, a little modelling within each, and a highlight facing the light.
const std::string kShade = R"(
uniform vec3 lit;
uniform vec3 shaded;
vec4 Shade(vec4 color, float light) {
    vec3 tone = mix(shaded * (1.0 + 0.1 * light), lit * (0.76 + 0.3 * light), smoothstep(0.12, 0.3, light));
    vec3 highlight = vec3(0.07 * color.a * smoothstep(0.9, 0.95, light));
    return light > 2.0 ? color : vec4(color.rgb * tone + highlight, color.a);
}
)";

// Fog grows with depth and with height, and the thicker of the two counts. With a distance range
// of 20 to 60, a point at depth 30 has thickness 0.25, and a fog alpha of 0.8 mixes in 0.2 of the
// fog colour. That colour is multiplied by the paint's alpha to keep the result premultiplied. The
// shader arrays below join this string and kShade during static initialization, so both must stay
// defined above them.
const std::string kPlace = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
layout(location = 2) in float light;
uniform mat4 viewProjection;
uniform vec4 depthPlane;
uniform vec4 fog;
uniform vec4 fogRanges;
vec4 Fog(vec4 color) {
    vec2 at = vec2(dot(depthPlane, vec4(position, 1.0)), position.y);
    vec2 thickness = clamp((at - fogRanges.xz) / (fogRanges.yw - fogRanges.xz), 0.0, 1.0);
    return vec4(mix(color.rgb, fog.rgb * color.a, fog.a * max(thickness.x, thickness.y)), color.a);
}
)";

// Flat faces look the same shaded at their corners, and scenery covers most of the screen.
const std::string kPerVertex[] = {kShade + kPlace + R"(
out vec4 paint;
void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    paint = Fog(Shade(color, light));
})",
                                  "in vec4 paint; out vec4 pixel; void main() { pixel = paint; }"};

// Fog is still worked out at the corners here, and only the tone and highlight per pixel, so the
// highlight can fall inside a triangle.
const std::string kPerPixel[] = {kPlace + R"(
out vec4 paint;
out float facing;
void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    paint = Fog(color);
    facing = light;
})",
                                 kShade +
                                     "in vec4 paint; in float facing; out vec4 pixel;"
                                     "void main() { pixel = Shade(paint, facing); }"};

bool IsOnLayers(const Drawable& drawable, LayerMask layers) {
    return layers & 1u << drawable.Obj().Layer();
}

}  // namespace

WorldPass::Uploaded::Uploaded()
    : triangles(sizeof(DrawVertex), {{3, GL_FLOAT, offsetof(DrawVertex, position)},
                                     {4, GL_UNSIGNED_BYTE, offsetof(DrawVertex, color)},
                                     {1, GL_FLOAT, offsetof(DrawVertex, light)}}) {}

// Makes a single run with bounds so large that culling does not split it; the drawables in a
// streamed batch were already chosen one by one.
void WorldPass::Uploaded::Stream(const Batch& batch) {
    triangles.Upload(std::as_bytes(std::span(batch.vertices)), batch.indices, GL_STREAM_DRAW);
    runs.assign(1, {{Vec3(-1e9f), Vec3(1e9f)}, batch.indices.size()});
}

// Regroups the indices by the cell under each triangle's centre and leaves the vertices where they
// are. A centre at x = 5, z = -3 falls in cell x 1, z -1; floor keeps the cells on both sides of
// zero apart. The map orders the cells by z, then x, and that becomes the order of drawing.
void WorldPass::Uploaded::Store(Batch& batch) {
    constexpr float kCellSize = 4;
    std::map<std::pair<int, int>, std::vector<uint32_t>> cells;
    for (size_t i = 0; i < batch.indices.size(); i += 3) {
        const auto corners = std::span(batch.indices).subspan(i, 3);
        Bounds bounds;
        for (const uint32_t corner : corners) bounds.Add(batch.vertices[corner].position);
        const glm::ivec3 cell = glm::floor(bounds.Center() / kCellSize);
        // Rows come nearest first, so that the depth test spares the ground behind a prop.
        std::vector<uint32_t>& indices = cells[{cell.z, cell.x}];
        indices.insert(indices.end(), corners.begin(), corners.end());
    }
    runs.clear();
    batch.indices.clear();
    // The bounds take in the real corners, not the cell, because a triangle may reach beyond the
    // cell that holds its centre.
    for (const auto& [cell, indices] : cells) {
        Run& run = runs.emplace_back(Bounds(), indices.size());
        for (const uint32_t index : indices) run.bounds.Add(batch.vertices[index].position);
        batch.indices.insert(batch.indices.end(), indices.begin(), indices.end());
    }
    triangles.Upload(std::as_bytes(std::span(batch.vertices)), batch.indices, GL_STATIC_DRAW);
}

// Joins neighbouring visible runs into one draw call and breaks only at a hidden one. For runs of
// 30, 60 and 90 indices with the middle one hidden, it draws 30 from 0, moves first to 90, and
// finally draws 90 from 90. Hidden runs in a row lead to draws with a count of 0.
void WorldPass::Uploaded::Draw(const View& view) const {
    size_t first = 0, end = 0;
    for (const Run& run : runs) {
        if (!view.Sees(run.bounds)) {
            triangles.Draw(first, end - first);
            first = end + run.indexCount;
        }
        end += run.indexCount;
    }
    triangles.Draw(first, end - first);
}

WorldPass::WorldPass() : shadedPerVertex(kPerVertex[0], kPerVertex[1]), shadedPerPixel(kPerPixel[0], kPerPixel[1]) {
    // Drivers finish a shader when it first draws. Let that happen now, not at the first spell of a fight.
    const gl::TargetScope scope;
    const gl::Framebuffer scrap(4, 4);
    scrap.Bind();
    list.Begin({});
    for (Batch* batch : {&list.solid, &list.shadows, &list.blended}) {
        batch->AddTriangles(std::array<uint32_t, 3>{0, 1, 2});
        for (const Vec3 corner : {kZero, kUp, kRight}) batch->AddUnlit(corner, kWhite);
    }
    scenery.solid.Stream(list.solid);
    // The list's solid triangle goes through the per-pixel program and the scenery's through the
    // per-vertex one, so both programs draw once.
    Render({}, true);
    // A layer mask of 0 matches no drawable, so Draw never asks for this key, and the first real
    // merge replaces the triangle streamed above.
    mergedFor = {~0ull, 0, false};
}

void WorldPass::MergeScenery(const View& view) {
    // The merge takes in all scenery on these layers, in sight or not, so moving the camera does
    // not repeat it. Scenery whose Draw depends on another field of the view would keep the result
    // for the view that was merged first. Just one merge is held, so views with different keys
    // replace each other's.
    const std::tuple wanted(Mesh::SceneryChanges(), view.layers, view.closeUp);
    if (std::exchange(mergedFor, wanted) == wanted) return;
    DrawList merged;
    merged.Begin(view);
    for (const Drawable* drawable : Drawable::All()) {
        if (drawable->IsScenery() && IsOnLayers(*drawable, view.layers)) drawable->Draw(merged);
    }
    scenery.solid.Store(merged.solid);
    scenery.shadows.Store(merged.shadows);
    scenery.blended.Store(merged.blended);
}

void WorldPass::Draw(const View& view) {
    const Vec3 forward = view.rotation * kForward;
    bool withScenery = false;
    visible.clear();
    for (const Drawable* drawable : Drawable::All()) {
        if (!IsOnLayers(*drawable, view.layers)) continue;
        if (drawable->IsScenery()) {
            withScenery = true;
        } else if (const Bounds bounds = drawable->WorldBounds(); view.Sees(bounds)) {
            // The camera's position is not subtracted: it would shift all depths by the same
            // amount and leave their order unchanged.
            visible.emplace_back(glm::dot(bounds.Center(), forward), drawable);
        }
    }
    if (withScenery) MergeScenery(view);

    std::ranges::sort(visible, std::greater());  // far to near, for what is see-through
    list.Begin(view);
    for (const auto& [depth, drawable] : visible) drawable->Draw(list);
    Render(view, withScenery);
}

void WorldPass::DrawOnly(const View& view, std::span<const Drawable* const> drawables, const Lighting& lighting) {
    list.Begin(view);
    // The list only borrows the lighting, which must live until Render has finished.
    list.lighting = &lighting;
    for (const Drawable* drawable : drawables) drawable->Draw(list);
    Render(view, false);
}

void WorldPass::Use(const gl::Program& program, const View& view) const {
    const Lighting& light = *list.lighting;
    const Vec3 forward = view.rotation * kForward;
    program.Use();
    glUniformMatrix4fv(program.Uniform("viewProjection"), 1, GL_FALSE, &view.viewProjection[0].x);
    // The last component makes the shader's dot product the distance in front of the camera, not
    // from the world's origin.
    glUniform4f(program.Uniform("depthPlane"), forward.x, forward.y, forward.z, -glm::dot(forward, view.position));
    glUniform3f(program.Uniform("lit"), light.lit.r, light.lit.g, light.lit.b);
    glUniform3f(program.Uniform("shaded"), light.shaded.r, light.shaded.g, light.shaded.b);
    glUniform4f(program.Uniform("fog"), light.fog.r, light.fog.g, light.fog.b, list.view.fog ? light.fog.a : 0);
    glUniform4f(program.Uniform("fogRanges"), light.fogDistance.x, light.fogDistance.y, light.fogHeight.x,
                light.fogHeight.y);
}

void WorldPass::Render(const View& view, bool withScenery) {
    moving.solid.Stream(list.solid);
    moving.shadows.Stream(list.shadows);
    moving.blended.Stream(list.blended);

    // glClear obeys the depth mask, which the end of the previous Render left off. Without this
    // line the old depths would survive the clear.
    glDepthMask(GL_TRUE);
    glClearColor(view.background.r, view.background.g, view.background.b, view.background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    Use(shadedPerPixel, view);
    moving.solid.Draw(view);
    Use(shadedPerVertex, view);
    if (withScenery) scenery.solid.Draw(view);

    // See-through triangles are still tested against the solid depths but write none, so they do
    // not cut holes in each other.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Each pixel takes one shadow.
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, 0, 0xff);
    // The first shadow to pass the depth test raises the stencil from 0 to 1, and later ones fail
    // the test for 0. A shadow hidden behind something solid leaves the count alone.
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    if (withScenery) scenery.shadows.Draw(view);
    moving.shadows.Draw(view);
    glDisable(GL_STENCIL_TEST);

    if (withScenery) scenery.blended.Draw(view);
    moving.blended.Draw(view);
    glDisable(GL_DEPTH_TEST);
}

}  // namespace ferro
