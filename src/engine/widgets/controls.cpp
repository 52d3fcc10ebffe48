/*
 * Turns presses, drags and releases into events and values. Covers decides whether a pixel belongs
 * to a control; the handlers then record the press, and Adjust works out the squash from that and
 * the clock. Toggle and Slider change their value in one setter, which updates the marks before it
 * raises onChanged.
 */
#include "engine/widgets/controls.h"

#include "engine/input/input.h"
#include "engine/scene/clock.h"
#include "engine/scene/component_fields.h"
#include "engine/widgets/box.h"
#include "engine/widgets/image.h"

namespace ferro {

FERRO_COMPONENT(Blocker);
FERRO_COMPONENT(Button);
FERRO_COMPONENT(HoldButton);
FERRO_COMPONENT(Toggle);
FERRO_COMPONENT(Slider);

namespace {

// A pressed button gets flatter than it gets narrow.
Affine Squashed(float depth) {
    // A depth of 0.07 leaves 0.958 of the width and 0.909 of the height; a negative depth
    // stretches instead.
    return Affine::Scale({1 - depth * 0.6f, 1 - depth * 1.3f});
}

}  // namespace

void Control::Load(ComponentFields& f) {
    f("reach", reach);
    SetInteractable(f.Get("interactable", true));
}

bool Control::Covers(const Placement& placement, Vec2 pixel) const {
    // The clip is tested without the reach, so a part that is masked off cannot be touched.
    return placement.clip.Contains(pixel) &&
           Grown({Vec2(0), placement.size}, reach).Contains(placement.toScreen.Undo(pixel));
}

void Button::Load(ComponentFields& f) {
    f("squash", squash);
    f("disabledTint", disabledTint);
    // Only a child counts: a button further down has its own.
    for (Object* child : Obj().Children()) {
        if (child->Name() == "disabledMark") disabledMark = child;
    }
    // Comes last because it calls SetInteractable, whose override here needs the mark found above.
    Control::Load(f);
}

void Button::SetInteractable(bool on) {
    Control::SetInteractable(on);
    if (disabledMark) disabledMark->SetActive(!on);
}

void Button::Adjust(Placement& placement) const {
    constexpr float kPressSeconds = 0.06f;
    constexpr float kSpringSeconds = 0.3f;
    if (!Interactable()) placement.tint = placement.tint * disabledTint;
    const auto since = float(Clock::Now() - changedAt);
    if (pressed) {
        placement.Transform(Squashed(squash * Clamp01(since / kPressSeconds)));
    } else if (since < kSpringSeconds) {
        const float t = since / kSpringSeconds;
        // Starts fully squashed and fades to 0 at t = 1. At t = 0.4 the cosine is -1 and the fade
        // 0.36, so the button overshoots by about a third of its squash.
        placement.Transform(Squashed(squash * (1 - t) * (1 - t) * std::cos(t * 2.5f * kPi)));
    }
}

void Button::OnPress(Vec2, Vec2) {
    pressed = true;
    changedAt = Clock::Now();
}

void Button::OnRelease(bool tapped) {
    pressed = false;
    changedAt = Clock::Now();
    if (!tapped) return;
    onTap.Raise();
    Click();
}

void HoldButton::Load(ComponentFields& f) {
    Control::Load(f);
    f.Require("button", button);
}

void HoldButton::Adjust(Placement& placement) const {
    constexpr float kSquash = 0.07f;
    if (Input::ButtonHeld(button)) placement.Transform(Squashed(kSquash));
}

void HoldButton::OnPress(Vec2, Vec2) {
    Input::SetButtonHeld(button, true);
}

void HoldButton::OnRelease(bool) {
    // OnDisable comes here too, so a button disabled under a finger does not stay held.
    Input::SetButtonHeld(button, false);
}

void Toggle::Load(ComponentFields& f) {
    Button::Load(f);
    f("on", on);
    f.BindOptional("onMark", onMark);
    f.BindOptional("offMark", offMark);
}

void Toggle::Click() {
    SetOn(!on);
    // The value has already changed when the handlers of onClick run.
    Button::Click();
}

void Toggle::SetOn(bool value) {
    if (std::exchange(on, value) == value) return;
    ShowValue();
    onChanged.Raise(on);
}

void Toggle::ShowValue() {
    if (onMark) onMark->SetActive(on);
    if (offMark) offMark->SetActive(!on);
}

void Slider::Load(ComponentFields& f) {
    Control::Load(f);
    f("min", min);
    f("max", max);
    // ShowValue divides by this range, and std::clamp needs its limits in order.
    if (max <= min) f.Fail("\"max\" must be above \"min\"");
    value = std::clamp(f.Get("value", min), min, max);
    f.Bind("fill", fill);
    f.Bind("knob", knob);
}

void Slider::OnDrag(Vec2 point, Vec2 size) {
    SetValue(Lerp(min, max, point.x / size.x));
}

void Slider::SetValue(float newValue) {
    // Clamped before the comparison, so dragging on past an end raises nothing more.
    newValue = std::clamp(newValue, min, max);
    if (std::exchange(value, newValue) == newValue) return;
    ShowValue();
    onChanged.Raise(value);
}

void Slider::ShowValue() {
    // With limits 10 and 30, a value of 15 gives 0.25.
    const float share = (value - min) / (max - min);
    fill->SetFill(share);
    knob->anchor.x = share;
}

}  // namespace ferro
