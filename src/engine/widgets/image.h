#pragma once

#include <string>

#include "engine/widgets/paint/panel_look.h"
#include "engine/widgets/widget.h"

namespace ferro {

// Shows a sprite, whole or filled in part. A sprite is the name of an icon ("currency/coin"), a model's picture
// ("model:Heroes/Brask"), a panel style ("panel:quality3") or a camera's texture ("camera:skinsCamera"); "" shows
// nothing.
class Image : public Widget {
public:
    // From the left, from the bottom, or clockwise from the top.
    enum class FillMode { Horizontal, Vertical, Radial };

    static constexpr std::string_view kPanelPrefix = "panel:";
    static constexpr std::string_view kCameraPrefix = "camera:";
    static constexpr std::string_view kModelPrefix = "model:";
    static bool SpriteExists(std::string_view name);

    void Load(ComponentFields& f) override;
    void Paint(Painter& painter, Vec2 size) override;
    // Drives "color", "opacity" and "fill".
    bool Animate(std::string_view property, Vec4 value) override;

    const std::string& Sprite() const { return sprite; }
    void SetSprite(std::string_view name);
    // The share that is shown, 0 to 1.
    float Fill() const { return fill; }
    void SetFill(float amount) { fill = amount > 0 ? std::min(amount, 1.f) : 0; }

    Color color;  // tints a sprite; the face of a Panel
    float opacity = 1;
    bool outline = false;  // an ink line around a sprite's silhouette

protected:
    void LoadFill(ComponentFields& f);
    virtual void Draw(Painter& painter, const Rect& rect) const;

    std::optional<PanelLook> look;

private:
    void DrawWedge(Painter& painter, Vec2 size, float from, float to) const;

    std::string sprite;
    FillMode fillMode = FillMode::Horizontal;
    float fill = 1;
    bool stretch = false;
    Vec4 border{0};
};

// A rounded rectangle, sharp at any size; see PanelLook. As a bar's fill it keeps its rounded end.
class Panel final : public Image {
public:
    void Load(ComponentFields& f) override;

private:
    void Draw(Painter& painter, const Rect& rect) const override;
};

// A round gradient with slowly turning rays: the ground of a screen or, fading to clear, the glory behind a reward.
class Backdrop final : public Widget {
public:
    void Load(ComponentFields& f) override;
    void Paint(Painter& painter, Vec2 size) override;
    bool IsOpaque() const override { return inner.a == 1 && outer.a == 1; }

    Color inner = kWhite;
    Color outer = kClear;

private:
    Vec2 center{0.5f};
    float reach = 1;  // where the gradient ends: 1 touches the sides, 1.42 the corners
    int rays = 0;
    float rayStrength = 0.06f;
    float spin = 2;  // degrees a second
};

}  // namespace ferro
