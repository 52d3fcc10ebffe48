// The widgets that draw nothing themselves but change how everything below them is shown.
#pragma once

#include <span>

#include "engine/widgets/widget.h"

namespace ferro {

// The top of a tree of widgets: it covers the screen and is at least 1280 by 720 units. Further down the tree, a
// canvas gives its part an order of its own, and hides that part while it is disabled.
class Canvas final : public Widget {
public:
    static constexpr Vec2 kReferenceSize{1280, 720};
    static float PixelsPerUnit();
    // The enabled canvases that have none above them, oldest first.
    static std::span<const Ref<Canvas>> Roots();

    void Load(ComponentFields& f) override;
    void Adjust(Placement& placement) const override;

    // Higher orders are drawn later and touched first; without one, the order from above holds.
    std::optional<int> order;

private:
    void OnEnable() override;
    void OnDisable() override;
};

// Fades everything below it, and can turn its controls off or let touches pass through them.
class Group final : public Widget {
public:
    void Load(ComponentFields& f) override;
    void Adjust(Placement& placement) const override;
    // Drives "opacity".
    bool Animate(std::string_view property, Vec4 value) override;

    float opacity = 1;
    bool interactable = true;
    bool takesTouches = true;
};

// Cuts everything below it off at its rectangle.
class Mask final : public Widget {
public:
    void Adjust(Placement& placement) const override;
};

// Keeps a widget in gentle motion without a clip: spinning rays, a beating badge, a pointing hand.
class Sway final : public Widget {
public:
    void Load(ComponentFields& f) override;
    void Adjust(Placement& placement) const override;

private:
    float period = 1;  // seconds
    float phase = 0;   // in periods
    float pulse = 0;   // a share of the size
    float rock = 0;    // degrees to either side
    float spin = 0;    // degrees a second, clockwise
    Vec2 bob{0};
};

}  // namespace ferro
