#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/widgets/widget.h"

namespace ferro {

class Box;
class Image;

// A widget that takes the finger that lands on it, so that nothing behind it does. Only controls stop touches.
class Control : public Widget {
public:
    void Load(ComponentFields& f) override;
    bool Covers(const Placement& placement, Vec2 pixel) const;

    // A control that is not interactable still stops touches, but does not answer them.
    bool Interactable() const { return interactable; }
    virtual void SetInteractable(bool on) { interactable = on; }

    // Points are in the control's own units, from its bottom left corner.
    virtual void OnPress(Vec2 /*point*/, Vec2 /*size*/) {}
    virtual void OnDrag(Vec2 /*point*/, Vec2 /*size*/) {}
    // `tapped`: the finger was lifted on the control, and not cancelled or taken over by a scroll view.
    virtual void OnRelease(bool /*tapped*/) {}
    // A finger that moves stays with this control, even inside a scroll view.
    virtual bool KeepsFinger() const { return false; }

private:
    bool interactable = true;
    float reach = 0;  // how far outside its rectangle it can be touched
};

// Stops touches and does nothing with them: the ground of a screen or a popup.
class Blocker final : public Control {};

// Squashes under a finger and raises onClick when the finger is lifted on it.
class Button : public Control {
public:
    void Load(ComponentFields& f) override;
    void Adjust(Placement& placement) const override;
    void SetInteractable(bool on) override;
    void OnPress(Vec2 point, Vec2 size) override;
    void OnRelease(bool tapped) override;

    // As if it were tapped, whether or not it is interactable.
    virtual void Click() { onClick.Raise(); }
    // The handlers of every tap and Click.
    Event<> onClick;
    // Raised before onClick, for taps alone: sounds listen here, and survive a screen that clears onClick.
    Event<> onTap;

private:
    float squash = 0.07f;
    Color disabledTint{0.55f, 0.55f, 0.62f, 1};
    Ref<Object> disabledMark;  // optional; shown while not interactable, as on the current tab
    bool pressed = false;
    double changedAt = -1e9;
};

// Holds one of Input's named buttons for as long as a finger is on it. It also squashes for that button's key.
class HoldButton final : public Control {
public:
    void Load(ComponentFields& f) override;
    void Adjust(Placement& placement) const override;
    void OnPress(Vec2 point, Vec2 size) override;
    void OnRelease(bool tapped) override;
    bool KeepsFinger() const override { return true; }
    const std::string& Name() const { return button; }

private:
    void OnDisable() override { OnRelease(false); }

    std::string button;
};

// A switch: every tap turns it over.
class Toggle final : public Button {
public:
    void Load(ComponentFields& f) override;
    void Click() override;

    bool IsOn() const { return on; }
    // Raises onChanged when the value is a new one.
    void SetOn(bool value);
    Event<bool> onChanged;

private:
    void OnCreate() override { ShowValue(); }
    void ShowValue();

    bool on = false;
    Ref<Object> onMark, offMark;  // optional
};

// A value between two limits, set by dragging from left to right.
class Slider final : public Control {
public:
    void Load(ComponentFields& f) override;
    void OnPress(Vec2 point, Vec2 size) override { OnDrag(point, size); }
    void OnDrag(Vec2 point, Vec2 size) override;
    bool KeepsFinger() const override { return true; }

    float Value() const { return value; }
    // Raises onChanged when the value is a new one.
    void SetValue(float newValue);
    Event<float> onChanged;

private:
    void OnCreate() override { ShowValue(); }
    void ShowValue();

    float min = 0, max = 1, value = 0;
    Ref<Image> fill;
    Ref<Box> knob;
};

}  // namespace ferro
