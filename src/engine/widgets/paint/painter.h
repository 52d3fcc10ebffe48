#pragma once

#include <optional>
#include <span>

#include "engine/base/scratch.h"
#include "engine/text/text_layout.h"
#include "engine/widgets/affine.h"
#include "engine/widgets/paint/atlas.h"

namespace ferro {

// A frame's widgets as triangles in screen pixels, with premultiplied colours.
struct PaintList {
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        uint32_t color;
    };
    // A run of indices with one texture: the atlas, or the picture of the camera that is named.
    struct Batch {
        std::string camera;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;
};

// Draws in a widget's own units into a PaintList. Masks and fills cut the triangles themselves, so they never
// break a batch.
class Painter {
public:
    struct Corner {
        Vec2 position;
        Vec2 uv;
        Vec4 color;
    };
    // Keeps what lies on the side of `point` that `normal` points to.
    struct Cut {
        Vec2 point;
        Vec2 normal;
    };

    // Empties `list`.
    Painter(Atlas& atlas, PaintList& list, float pixelsPerUnit);

    void DrawPanel(const Rect& rect, const PanelLook& look, Color color);
    // Fits the sprite into `rect`, or fills `rect` with it when `stretch` is set.
    void DrawSprite(const Rect& rect, std::string_view sprite, Color color, bool stretch = false);
    // Keeps the sprite's `border` (left, bottom, right, top, in its own pixels, drawn as units) and stretches the rest.
    void DrawSlicedSprite(const Rect& rect, std::string_view sprite, Color color, Vec4 border);
    void DrawCamera(const Rect& rect, std::string_view camera, Color color);
    // `outline` is a share of the text's size.
    void DrawText(const TextLayout& layout, Color color, float outline, Color outlineColor);
    // A convex shape with a colour at each corner.
    void DrawGradient(std::span<const Vec2> points, std::span<const Color> colors);

    Affine toScreen;
    Rect clip;
    Color tint;
    Scratch<Cut> cuts;

private:
    Vec4 Paint(Color color) const;
    void UseTexture(std::string_view camera);
    void Quad(const Rect& rect, const Rect& uv, Color color);
    void Slices(const Rect& rect, Vec4 border, const Rect& uv, Vec4 uvShare, Color color);
    void DrawGlyphs(const TextLayout& layout, float outline, Color color, bool useTags);
    void EmitPolygon();
    void CutPolygon(const Cut& cut);

    Atlas& atlas;
    PaintList& list;
    float pixelsPerUnit;
    Scratch<Corner> polygon, scratch;
};

}  // namespace ferro
