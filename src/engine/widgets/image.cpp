/*
 * Paints sprites, panels and gradients. An Image picks its drawing call by the prefix of the
 * sprite's name, and SetSprite reads a panel style once into `look` so that drawing need not
 * search for it. Paint turns opacity into tint and a partial fill into cuts on the painter, then
 * hands over to the virtual Draw, which Panel replaces. Backdrop builds its own mesh instead.
 */
#include "engine/widgets/image.h"

#include "engine/assets/assets.h"
#include "engine/assets/tree_form.h"
#include "engine/base/log.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/clock.h"
#include "engine/scene/component_fields.h"
#include "engine/widgets/paint/painter.h"

namespace ferro {

FERRO_COMPONENT(Image);
FERRO_COMPONENT(Panel);
FERRO_COMPONENT(Backdrop);

namespace {

// Clockwise from straight up.
Vec2 Heading(float turns) {
    // A quarter turn gives (1, 0), which is to the right.
    return {std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi)};
}

}  // namespace

bool Image::SpriteExists(std::string_view name) {
    // Camera names are accepted without a check.
    if (name.empty() || name.starts_with(kCameraPrefix)) return true;
    if (name.starts_with(kPanelPrefix)) return FindStyle(name.substr(kPanelPrefix.size()));
    if (name.starts_with(kModelPrefix)) return Blueprint::Exists(name.substr(kModelPrefix.size()));
    return Assets::Exists(fmt::format("Icons/{}.png", name));
}

void Image::LoadFill(ComponentFields& f) {
    f("opacity", opacity);
    f("fillMode", fillMode);
    // SetFill limits the value to 0 to 1, and makes a NaN 0.
    SetFill(f.Get("fill", 1.f));
}

void Image::Load(ComponentFields& f) {
    if (const Json* name = f.Take("sprite")) {
        if (!SpriteExists(name->String())) name->Fail(fmt::format("there is no sprite \"{}\"", name->String()));
        SetSprite(name->String());
    }
    f("color", color);
    f("outline", outline);
    f("stretch", stretch);
    if (const Json* json = f.Take("border")) border = ReadSides(*json);
    LoadFill(f);
}

void Image::SetSprite(std::string_view name) {
    if (sprite == name) return;
    sprite = name;
    // Draw tests the look first, so an old one would hide the new sprite.
    look.reset();
    if (!name.starts_with(kPanelPrefix)) return;
    if (const Json* style = FindStyle(name.substr(kPanelPrefix.size()))) {
        look = ReadAs<PanelLook>(*style);
    } else {
        // Emptying the name makes Draw show nothing, and lets a later call with the same name try
        // again.
        Log::Error("there is no sprite \"{}\"", std::exchange(sprite, {}));
    }
}

bool Image::Animate(std::string_view property, Vec4 value) {
    if (property == "color") {
        color = Color::FromVec4(value);
    } else if (property == "opacity") {
        opacity = value.x;
    } else if (property == "fill") {
        SetFill(value.x);
    } else {
        return false;
    }
    return true;
}

void Image::Draw(Painter& painter, const Rect& rect) const {
    if (look) return painter.DrawPanel(rect, *look, color);
    if (sprite.empty()) return;
    if (sprite.starts_with(kCameraPrefix)) {
        return painter.DrawCamera(rect, std::string_view(sprite).substr(kCameraPrefix.size()), color);
    }
    // Slicing wins over the outline: a sprite with a border gets no ink line.
    if (border != Vec4(0)) return painter.DrawSlicedSprite(rect, sprite, color, border);
    if (outline) {
        constexpr float kWidth = 1.5f;
        // Four copies shifted along the diagonals go underneath, so only their rims show around
        // the sprite drawn last.
        for (const Vec2& side : {Vec2(1, 1), Vec2(-1, 1), Vec2(1, -1), Vec2(-1, -1)}) {
            painter.DrawSprite({rect.min + side * kWidth, rect.max + side * kWidth}, sprite,
                               PanelLook().rimColor.WithAlpha(color.a), stretch);
        }
    }
    painter.DrawSprite(rect, sprite, color, stretch);
}

// At most half a turn, which two straight cuts can leave.
void Image::DrawWedge(Painter& painter, Vec2 size, float from, float to) const {
    // Each cut keeps the side its direction points to. From 0 to 0.3 the directions are 0.25,
    // which keeps the right half, and 0.05, which removes what lies beyond 0.3.
    painter.cuts.assign({{size / 2.f, Heading(from + 0.25f)}, {size / 2.f, Heading(to - 0.25f)}});
    Draw(painter, {Vec2(0), size});
}

void Image::Paint(Painter& painter, Vec2 size) {
    if (fill == 0 || opacity <= 0) return;
    painter.tint.a *= std::min(opacity, 1.f);
    Rect rect{Vec2(0), size};
    if (fill < 1 && fillMode == FillMode::Radial) {
        // A fill of 0.75 is drawn as 0.5 to 0.75 and then 0 to 0.5. Each call replaces the cuts of
        // the one before.
        if (fill > 0.5f) DrawWedge(painter, size, 0.5f, fill);
        return DrawWedge(painter, size, 0, std::min(fill, 0.5f));
    }
    if (fill < 1) {
        const int axis = fillMode == FillMode::Horizontal ? 0 : 1;
        painter.cuts.assign({{size * fill, axis == 0 ? Vec2(-1, 0) : Vec2(0, -1)}});
        // A panel is shortened to the filled length so that its rounded end shows, but not below
        // the bar's thickness. On a 200 by 40 bar, a fill of 0.1 draws a panel 40 wide and the cut
        // trims it to 20.
        if (look) rect.max[axis] = std::min(size[axis], std::max(size[axis] * fill, size[1 - axis]));
    }
    Draw(painter, rect);
}

void Panel::Load(ComponentFields& f) {
    look.emplace().Load(f);
    // From here on `color` holds the face, so animating "color" recolours the panel.
    color = look->face;
    LoadFill(f);
}

void Panel::Draw(Painter& painter, const Rect& rect) const {
    if (!Sprite().empty()) return Image::Draw(painter, rect);
    // SetSprite resets the look, so it can be missing once a sprite has been set and cleared.
    PanelLook colored = look.value_or(PanelLook());
    if (colored.face != color) colored.lipColor = kClear;  // the lip follows a new face
    colored.face = color;
    // White, because the colour is already in the face and would otherwise count twice.
    painter.DrawPanel(rect, colored, kWhite);
}

void Backdrop::Load(ComponentFields& f) {
    f("inner", inner);
    f("outer", outer);
    if (const Json* json = f.Take("center")) center = ReadAnchor(*json);
    f("reach", reach);
    f("rays", rays);
    f("rayStrength", rayStrength);
    f("spin", spin);
}

// One mesh of rings and wedges, so that every pixel is drawn once.
void Backdrop::Paint(Painter& painter, Vec2 size) {
    constexpr int kRings = 5;
    constexpr int kPlainWedges = 24;
    constexpr float kFarRing = 4;  // covers the corners wherever the centre is

    // The mesh reaches past the rectangle, so these cuts trim it to the four sides.
    painter.cuts.assign({{Vec2(0), {1, 0}}, {Vec2(0), {0, 1}}, {size, {-1, 0}}, {size, {0, -1}}});
    // Each ray needs a wedge for itself and one for the gap beside it.
    const int wedges = rays > 0 ? 2 * rays : kPlainWedges;
    const auto start = float(std::fmod(Clock::Now() * spin / 360, 1));
    const auto point = [&](int wedge, int ring) {
        const float distance = ring > kRings ? kFarRing : reach * float(ring) / kRings;
        // Distances count in half sizes, so the rings are ellipses unless the rectangle is square.
        return size * center + Heading(start + float(wedge) / float(wedges)) * size / 2.f * distance;
    };
    const auto shade = [&](int wedge, int ring) {
        // The far ring comes to 1.2 and is clamped to 1, so it carries on the outer colour.
        const float out = Clamp01(float(ring) / kRings);
        const Color base = Lerp(inner, outer, out);
        if (rays == 0 || wedge % 2 == 0) return base;
        // On a solid ground a ray is lighter; in a glow, the gaps between the rays are fainter.
        return outer.a < 1 ? base.WithAlpha(base.a * (1 - rayStrength))
                           : Lerp(base, kWhite, rayStrength * (1 - out * out));
    };
    for (int wedge = 0; wedge < wedges; ++wedge) {
        // The far ring is skipped when the outer colour is clear, as it would add nothing.
        for (int ring = 0; ring < kRings + (outer.a > 0 ? 1 : 0); ++ring) {
            const Vec2 points[] = {point(wedge, ring), point(wedge + 1, ring), point(wedge + 1, ring + 1),
                                   point(wedge, ring + 1)};
            // Both corners of a ring take this wedge's shade, so colours blend outwards while the
            // edges of the rays stay sharp.
            const Color colors[] = {shade(wedge, ring), shade(wedge, ring), shade(wedge, ring + 1),
                                    shade(wedge, ring + 1)};
            painter.DrawGradient(points, colors);
        }
    }
}

}  // namespace ferro
