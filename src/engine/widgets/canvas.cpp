/*
 * Reworks the Placement passed to Adjust, changing order, tint, touch flags, clip or transform for
 * what lies below. Canvases also share a list of roots, joined on enabling and left on disabling.
 * Sway keeps no running state and derives its motion from the clock.
 */
#include "engine/widgets/canvas.h"

#include "engine/os/app.h"
#include "engine/scene/clock.h"
#include "engine/scene/component_fields.h"

namespace ferro {

FERRO_COMPONENT(Canvas);
FERRO_COMPONENT(Group);
FERRO_COMPONENT(Mask);
FERRO_COMPONENT(Sway);

namespace {

std::vector<Ref<Canvas>> roots;

}  // namespace

float Canvas::PixelsPerUnit() {
    const Vec2 scale = Screen::Size() / kReferenceSize;
    // At 1920 by 1440 pixels the ratios are 1.5 and 2, so 1.5 wins and the screen measures 1280 by
    // 960 units.
    return std::min(scale.x, scale.y);
}

std::span<const Ref<Canvas>> Canvas::Roots() {
    return roots;
}

void Canvas::Load(ComponentFields& f) {
    f("order", order);
}

void Canvas::Adjust(Placement& placement) const {
    placement.order = order.value_or(placement.order);
}

void Canvas::OnEnable() {
    if (!Obj().Parent() || !Obj().Parent()->GetInParents<Canvas>()) roots.emplace_back(this);
}

void Canvas::OnDisable() {
    std::erase(roots, this);
}

void Group::Load(ComponentFields& f) {
    f("opacity", opacity);
    f("interactable", interactable);
    f("takesTouches", takesTouches);
}

void Group::Adjust(Placement& placement) const {
    // Multiplied, so 0.5 on top of 0.5 gives 0.25. The flags below can be turned off here, but not
    // on again.
    placement.tint.a *= Clamp01(opacity);
    placement.interactable &= interactable;
    placement.takesTouches &= takesTouches;
}

bool Group::Animate(std::string_view property, Vec4 value) {
    if (property != "opacity") return false;
    opacity = value.x;
    return true;
}

void Mask::Adjust(Placement& placement) const {
    placement.clip = Intersection(placement.clip, placement.OnScreen());
}

void Sway::Load(ComponentFields& f) {
    f("period", period);
    f("phase", phase);
    f("pulse", pulse);
    f("rock", rock);
    f("spin", spin);
    f("bob", bob);
    // Adjust divides by the period.
    if (period <= 0) f.Fail("the period must be above 0");
}

void Sway::Adjust(Placement& placement) const {
    const auto wave = float(std::sin((Clock::Now() / period + phase) * 2 * kPi));
    // Wrapped to one turn before the cast, so the float stays precise.
    const float angle = rock * wave - float(std::fmod(Clock::Now() * spin, 360));
    placement.Transform(Affine::Move(bob * wave) * Affine::Turn(angle) * Affine::Scale(Vec2(1 + pulse * wave)));
}

}  // namespace ferro
