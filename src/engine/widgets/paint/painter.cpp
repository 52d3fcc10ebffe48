/*
 * Turns panels, sprites, text and gradients into triangles at the end of a PaintList. A shape
 * starts as a convex polygon in the widget's units; EmitPolygon trims it by `cuts`, moves it
 * through `toScreen`, trims it by `clip` and adds it to the last batch. These fields and `tint`
 * are read while a shape is drawn, so set them before the call. Pictures come from the atlas,
 * except in DrawCamera, which opens a batch of its own.
 */
#include "engine/widgets/paint/painter.h"

namespace ferro {
namespace {

// An outline is drawn this share of its width lower, which reads as a shadow under the letters.
constexpr float kOutlineDrop = 0.3f;

}  // namespace

Painter::Painter(Atlas& atlas, PaintList& list, float pixelsPerUnit)
    : atlas(atlas), list(list), pixelsPerUnit(pixelsPerUnit) {
    list.vertices.clear();
    list.indices.clear();
    // The first batch has no camera name, so drawing starts with the atlas.
    list.batches.assign(1, {});
}

// Premultiplies after tinting: white at half alpha becomes (0.5, 0.5, 0.5, 0.5).
Vec4 Painter::Paint(Color color) const {
    const Color tinted = color * tint;
    return {Vec3(tinted.ToVec4()) * tinted.a, tinted.a};
}

void Painter::UseTexture(std::string_view camera) {
    list.batches.push_back({std::string(camera), uint32_t(list.indices.size())});
}

// Walks the edges, the last one leading back to the first corner, and leaves the kept part in
// `polygon`. A convex shape stays convex, which the triangle fan in EmitPolygon relies on.
void Painter::CutPolygon(const Cut& cut) {
    scratch.clear();
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Corner& from = polygon[i];
        const Corner& to = polygon[(i + 1) % polygon.size()];
        const float fromSide = glm::dot(from.position - cut.point, cut.normal);
        const float toSide = glm::dot(to.position - cut.point, cut.normal);
        if (fromSide >= 0) scratch.push_back(from);
        // Strictly below zero, so a corner exactly on the line is kept once and not added again as
        // a crossing. With sides 3 and -1, t is 0.75.
        if (fromSide * toSide < 0) {
            const float t = fromSide / (fromSide - toSide);
            scratch.push_back(
                {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
        }
    }
    polygon.swap(scratch);
}

void Painter::EmitPolygon() {
    // `cuts` are in the widget's units and `clip` is in screen pixels, so one comes before the
    // move and the other after it.
    for (const Cut& cut : cuts) CutPolygon(cut);
    bool inside = true;
    for (Corner& corner : polygon) {
        corner.position = toScreen(corner.position);
        inside &= clip.Contains(corner.position);
    }
    // Shapes wholly within the clip, seen from their corners, skip the four edge cuts.
    if (!inside) {
        for (const Cut& edge : {Cut{clip.min, {1, 0}}, {clip.min, {0, 1}}, {clip.max, {-1, 0}}, {clip.max, {0, -1}}}) {
            CutPolygon(edge);
        }
    }
    if (polygon.size() < 3) return;
    const auto first = uint32_t(list.vertices.size());
    for (const Corner& corner : polygon) {
        list.vertices.push_back({corner.position, corner.uv, Color::FromVec4(corner.color).Packed()});
    }
    // A fan around the first corner: four corners give the triangles 0 1 2 and 0 2 3.
    for (uint32_t i = 2; i < polygon.size(); ++i) {
        list.indices.insert(list.indices.end(), {first, first + i - 1, first + i});
        list.batches.back().indexCount += 3;
    }
}

void Painter::Quad(const Rect& rect, const Rect& uv, Color color) {
    // Slices and DrawGlyphs count on this to drop empty pieces.
    if (rect.max.x <= rect.min.x || rect.max.y <= rect.min.y) return;
    const Vec4 paint = Paint(color);
    polygon.assign({{rect.min, uv.min, paint},
                    {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, paint},
                    {rect.max, uv.max, paint},
                    {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, paint}});
    EmitPolygon();
}

// Draws a grid of three by three pieces. `border` is in units and `uvShare` in fractions of the
// picture, both as left, bottom, right, top.
void Painter::Slices(const Rect& rect, Vec4 border, const Rect& uv, Vec4 uvShare, Color color) {
    const auto low = [](Vec4 sides) { return Vec2(sides.x, sides.y); };
    const auto high = [](Vec4 sides) { return Vec2(sides.z, sides.w); };
    // Borders that don't fit shrink until they meet: 8 and 12 in a width of 10 become 4 and 6. The
    // small floor avoids a division by zero when there is no border.
    const Vec2 squeeze = glm::min(rect.Size() / glm::max(low(border) + high(border), 1e-3f), 1.f);
    const Vec2 at[] = {rect.min, rect.min + low(border) * squeeze, rect.max - high(border) * squeeze, rect.max};
    const Vec2 from[] = {uv.min, uv.min + low(uvShare) * uv.Size(), uv.max - high(uvShare) * uv.Size(), uv.max};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            Quad({{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}},
                 {{from[column].x, from[row].y}, {from[column + 1].x, from[row + 1].y}}, color);
        }
    }
}

void Painter::DrawPanel(const Rect& rect, const PanelLook& look, Color color) {
    const Vec2 pixels = glm::round(rect.Size() * pixelsPerUnit);
    if (pixels.x < 1 || pixels.y < 1) return;
    PanelLook sharp = look.InPixels(pixelsPerUnit, pixels);
    if (sharp.IsPlain()) {
        // Plain panels of every colour share one white picture.
        color = color * std::exchange(sharp.face, kWhite);
        if (sharp.radius == 0) return Quad(rect, atlas.Solid().uv, color);
    }
    Vec4 border = sharp.Border();
    const Vec2 corners(border.x + border.z, border.y + border.w);
    // One pixel between the corners is enough to stretch. A plain look with a radius of 10 has
    // borders of 11, so any panel wider than 23 pixels shares a picture 23 wide.
    const Vec2 size = glm::min(pixels, corners + 1.f);
    for (int axis = 0; axis < 2; ++axis) {
        if (size[axis] == pixels[axis]) border[axis] = border[axis + 2] = 0;  // drawn whole on this axis
    }
    const Atlas::Region region = atlas.Panel(sharp, size);
    // The border goes back to units for the rectangle, and to shares of the picture for the uv.
    if (region.size.x > 0) Slices(rect, border / pixelsPerUnit, region.uv, border / Vec4(size, size), color);
}

void Painter::DrawSprite(const Rect& rect, std::string_view sprite, Color color, bool stretch) {
    const Vec2 original = atlas.SpriteSize(sprite);
    // A missing sprite has no size, and the scale below would divide by it.
    if (original.x == 0) return;
    const Vec2 scale = rect.Size() / original;
    // The smaller scale keeps the proportions: a sprite of 100 by 50 in a square of 200 is drawn
    // 200 by 100, in the middle.
    const Vec2 size = stretch ? rect.Size() : original * std::min(scale.x, scale.y);
    const Atlas::Region region = atlas.Sprite(sprite, std::max(size.x, size.y) * pixelsPerUnit);
    if (region.size.x > 0) Quad({rect.Center() - size / 2.f, rect.Center() + size / 2.f}, region.uv, color);
}

void Painter::DrawSlicedSprite(const Rect& rect, std::string_view sprite, Color color, Vec4 border) {
    const Vec2 original = atlas.SpriteSize(sprite);
    // One sprite pixel is drawn as one unit, so the picture is wanted at its own size times the
    // pixels per unit, whatever the size of `rect`.
    const Atlas::Region region = atlas.Sprite(sprite, std::max(original.x, original.y) * pixelsPerUnit);
    if (region.size.x > 0) Slices(rect, border, region.uv, border / Vec4(original, original), color);
}

void Painter::DrawCamera(const Rect& rect, std::string_view camera, Color color) {
    UseTexture(camera);
    Quad(rect, {Vec2(0), Vec2(1)}, color);
    // Back to the atlas, or the next shapes would be drawn with the camera's picture.
    UseTexture({});
}

void Painter::DrawGlyphs(const TextLayout& layout, float outline, Color color, bool useTags) {
    const int pixels = std::max(1, RoundToInt(layout.size * pixelsPerUnit));
    const float width = outline * float(pixels);
    for (const PlacedGlyph& glyph : layout.glyphs) {
        const Atlas::Region region = atlas.Glyph(glyph.face, glyph.index, pixels, width);
        // Baselines lie on whole pixels, or every letter would be blurred from top to bottom.
        const Vec2 pen(glyph.position.x * pixelsPerUnit,
                       std::round(glyph.position.y * pixelsPerUnit) - width * kOutlineDrop);
        // The origin is the glyph's top left corner and y points up, so its height is taken off to
        // reach the bottom left one.
        const Vec2 corner = pen + region.origin - Vec2(0, region.size.y);
        // A tag replaces the colour but keeps the text's alpha, so tagged letters fade with the
        // rest.
        const Color own = useTags && glyph.color ? Color::FromVec4(*glyph.color) * kWhite.WithAlpha(color.a) : color;
        Quad({corner / pixelsPerUnit, (corner + region.size) / pixelsPerUnit}, region.uv, own);
    }
}

void Painter::DrawText(const TextLayout& layout, Color color, float outline, Color outlineColor) {
    // The outline shows through fading letters, so it fades faster than they do.
    const float fade = color.a * color.a * tint.a;
    // The outline goes first, to lie under the letters. Paint applies the tint once more: at a
    // tint alpha of 0.5, opaque letters come out at 0.5 and an opaque outline at 0.25.
    if (outline > 0) DrawGlyphs(layout, outline, outlineColor.WithAlpha(outlineColor.a * fade), false);
    DrawGlyphs(layout, 0, color, true);
}

void Painter::DrawGradient(std::span<const Vec2> points, std::span<const Color> colors) {
    polygon.clear();
    // All corners sample the same point of the solid picture, so only the colours vary. `colors`
    // needs an entry for each point.
    for (size_t i = 0; i < points.size(); ++i) polygon.push_back({points[i], atlas.Solid().uv.min, Paint(colors[i])});
    EmitPolygon();
}

}  // namespace ferro
