/*
 * Lays out a string and draws it, keeping two layouts: `placed` for the box it is drawn in and
 * `measured` for its natural size. They are apart so that measuring and painting don't keep
 * replacing each other's result.
 */
#include "engine/widgets/text.h"

#include "engine/scene/component_fields.h"
#include "engine/widgets/paint/painter.h"

namespace ferro {

FERRO_COMPONENT(Text);

void Text::Load(ComponentFields& f) {
    constexpr float kDefaultShrink = 0.55f;
    f("text", value);
    f("size", style.size);
    // By default a size of 40 may shrink to 22 and one of 20 to 14, while one of 10 stays as it
    // is.
    style.minSize = f.Get("minSize", std::min(style.size, std::max(kLegibleSize, std::round(style.size * kDefaultShrink))));
    if (const Json* json = f.Take("align")) style.align = ReadAnchor(*json);
    f("wrap", style.wrap);
    f("markup", style.markup);
    f("cjk", cjk);
    f("color", color);
    f("opacity", opacity);
    f("outline", outline);
    f("outlineColor", outlineColor);
    if (style.minSize <= 0) f.Fail("the size must be above 0");
}

bool Text::Animate(std::string_view property, Vec4 to) {
    if (property == "color") {
        color = Color::FromVec4(to);
    } else if (property == "opacity") {
        opacity = to.x;
    } else {
        return false;
    }
    return true;
}

void Text::SetText(std::string_view text) {
    if (value == text) return;
    value = text;
    // The caches don't compare the text itself, so a box that no widget has forces a new layout.
    placed.box = measured.box = Vec2(-1);
}

const TextLayout& Text::Cached(Cache& cache, TextStyle wanted, Vec2 box) const {
    // The shared face is filled in before the comparison, so changing it also renews the layout.
    wanted.cjk = cjk.value_or(sharedCjk);
    if (cache.box != box || cache.style != wanted) cache = {wanted, box, LayOutText(value, wanted, box)};
    return cache.layout;
}

std::optional<Vec2> Text::Measure(Vec2 room) {
    // A box is rounded to whole pixels, which must not make its own text shrink.
    constexpr float kSlack = 2;
    TextStyle unshrunk = style;
    // The least size equals the wanted one, so this tells the room the text needs without
    // shrinking.
    unshrunk.minSize = style.size;
    return Cached(measured, unshrunk, {style.wrap ? room.x : 0, 0}).extent + kSlack;
}

void Text::Paint(Painter& painter, Vec2 size) {
    painter.tint.a *= Clamp01(opacity);
    painter.DrawText(LayoutIn(size), color, outline, outlineColor);
}

}  // namespace ferro
