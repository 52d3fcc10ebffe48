/*
 * Computes a panel's picture pixel by pixel, from how much of each pixel its rounded rectangles
 * cover. InPixels comes first, because Border and Draw take the lengths as pixels; Border then
 * tells which parts must not be stretched, and Draw paints a picture of the size chosen from that.
 */
#include "engine/widgets/paint/panel_look.h"

#include "engine/assets/fields.h"

namespace ferro {
namespace {

constexpr Color kLipShade{0.68f, 0.66f, 0.76f, 1};
constexpr float kSheenOpacity = 0.2f;

// The gap between the panel's edge and the sheen: a rim of 2 and a radius of 10 give 5.
float SheenInset(const PanelLook& look) {
    return look.rim + std::round(look.radius * 0.28f);
}

// How much of the pixel at `point` a rounded rectangle covers.
float Coverage(Vec2 point, const Rect& rect, float radius) {
    const Vec2 half = rect.Size() / 2.f;
    radius = std::max(0.f, std::min({radius, half.x, half.y}));
    // `distance` is negative inside the shape and positive outside. A pixel whose centre lies on
    // the edge is half covered, which smooths the outline.
    const Vec2 out = glm::abs(point - rect.Center()) - half + radius;
    const float distance = glm::length(glm::max(out, 0.f)) + std::min(std::max(out.x, out.y), 0.f) - radius;
    return Clamp01(0.5f - distance);
}

Vec4 Premultiplied(const Color& color) {
    return Vec4(Vec3(color.ToVec4()) * color.a, color.a);
}

}  // namespace

void PanelLook::Load(Fields& f) {
    f("color", face);
    f("lipColor", lipColor);
    f("rimColor", rimColor);
    f("radius", radius);
    f("rim", rim);
    f("lip", lip);
    f("sheen", sheen);
}

PanelLook PanelLook::InPixels(float pixelsPerUnit, Vec2 size) const {
    PanelLook look = *this;
    for (float* length : {&look.radius, &look.rim, &look.lip, &look.sheen}) {
        // A length above zero keeps at least one pixel, so thin rims don't vanish at small scales;
        // zero stays zero.
        if (*length > 0) *length = std::max(1.f, std::round(*length * pixelsPerUnit));
    }
    look.radius = std::min(look.radius, std::ceil(std::min(size.x, size.y) / 2));
    return look;
}

Vec4 PanelLook::Border() const {
    const float corner = std::max(radius, rim);
    // The sheen must lie wholly in the top border, or stretching would distort it. With radius 10,
    // rim 2, lip 4 and sheen 6 the result is 11, 15, 11, 12.
    const float top = sheen > 0 ? std::max(corner, SheenInset(*this) + sheen) : corner;
    return Vec4(corner, corner + lip, corner, top) + 1.f;
}

Pixmap PanelLook::Draw(glm::ivec2 size) const {
    const Rect outer{Vec2(0), Vec2(size)};
    const Rect inner{outer.min + rim, outer.max - rim};
    const Rect top{inner.min + Vec2(0, lip), inner.max};
    const float inset = SheenInset(*this);
    const Rect shine{{inset, outer.max.y - inset - sheen}, outer.max - inset};
    const Vec4 rimPaint = Premultiplied(rimColor);
    const Vec4 lipPaint = Premultiplied(lipColor.a > 0 ? lipColor : face * kLipShade);
    const Vec4 facePaint = Premultiplied(face);

    Pixmap pixmap{size, {}};
    pixmap.pixels.reserve(size_t(size.x * size.y));
    // Rows run downwards because y points up here while a Pixmap starts with its top row.
    for (int row = size.y - 1; row >= 0; --row) {
        for (int column = 0; column < size.x; ++column) {
            const Vec2 point = Vec2(column, row) + 0.5f;
            const float inRim = Coverage(point, outer, radius);
            const float inLip = Coverage(point, inner, radius - rim);
            // The face never covers more than the area inside the rim, so the lip's share below
            // can't become negative.
            const float inFace = std::min(inLip, Coverage(point, top, radius - rim));
            Vec4 paint = rimPaint * (inRim - inLip) + lipPaint * (inLip - inFace) + facePaint * inFace;
            if (sheen > 0) paint = Lerp(paint, Vec4(1), kSheenOpacity * Coverage(point, shine, radius - inset));
            pixmap.pixels.push_back(Color::FromVec4(paint).Packed());
        }
    }
    return pixmap;
}

}  // namespace ferro
