#pragma once

#include <span>

#include "engine/geometry/model.h"
#include "engine/render/camera.h"

namespace ferro {

// A corner in world space, as the shaders take it.
struct DrawVertex {
    // The value of `light` for what glows by itself.
    static constexpr float kUnlit = 4;

    Vec3 position;
    uint32_t color;  // premultiplied, so that an alpha of 0 adds light
    float light;     // the cosine of the angle to the light
};

struct Batch {
    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    // Adds triangles over the vertices that are added next.
    void AddTriangles(std::span<const uint32_t> corners, bool reversed = false);
    // Room for this many more vertices.
    DrawVertex* Extend(size_t count);
    void AddUnlit(Vec3 position, Color color, bool additive = false);
};

// The triangles of one picture, placed in the world by the processor. Hundreds of small moving parts become three
// draw calls this way.
struct DrawList {
    View view;
    const Lighting* lighting = nullptr;
    Batch solid;
    // Lie on the ground and darken it once, however many overlap.
    Batch shadows;
    // Drawn last, in the order they were added.
    Batch blended;

    void Begin(const View& newView);
    // `flash` paints over the model by its alpha.
    void AddModel(const Model& model, const Mat4& place, Color tint = kWhite, Color flash = kClear);
    // The true shadows of the model's parts on the level ground that it stands on.
    void AddCastShadows(const Model& model, const Mat4& place);
    void AddRoundShadow(Vec3 ground, float radius);
};

// A component that shows something in the world.
class Drawable : public Component, public LiveList<Drawable> {
public:
    virtual Bounds WorldBounds() const = 0;
    virtual void Draw(DrawList& list) const = 0;
    // Scenery is not drawn each frame but merged once.
    virtual bool IsScenery() const { return false; }

    // Whether the main camera sees it. Needs no drawing.
    bool IsVisible() const;

protected:
    void OnEnable() override { Join(); }
    void OnDisable() override { Leave(); }
};

}  // namespace ferro
