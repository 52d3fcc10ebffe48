#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gl.h"

namespace ferro {

// Draws the 3D world: merged scenery, moving models with their outlines, shadows, then all that is see-through.
class WorldPass {
public:
    WorldPass();

    // Clears the bound framebuffer and draws every live drawable that the view sees.
    void Draw(const View& view);
    // The same for these drawables alone, live or not.
    void DrawOnly(const View& view, std::span<const Drawable* const> drawables, const Lighting& lighting);

private:
    // A batch on the graphics device. Its triangles are kept in runs that can be skipped when they are out of sight.
    class Uploaded {
    public:
        Uploaded();
        void Stream(const Batch& batch);
        // Sorts the triangles into the cells of a grid on the ground.
        void Store(Batch& batch);
        void Draw(const View& view) const;

    private:
        struct Run {
            Bounds bounds;
            size_t indexCount;
        };
        gl::Triangles triangles;
        std::vector<Run> runs;
    };

    struct Layered {
        Uploaded solid, shadows, blended;
    };

    void MergeScenery(const View& view);
    void Render(const View& view, bool withScenery);
    void Use(const gl::Program& program, const View& view) const;

    gl::Program shadedPerVertex;
    gl::Program shadedPerPixel;
    Layered scenery, moving;
    std::tuple<uint64_t, LayerMask, bool> mergedFor{};
    DrawList list;
    std::vector<std::pair<float, const Drawable*>> visible;
};

}  // namespace ferro
