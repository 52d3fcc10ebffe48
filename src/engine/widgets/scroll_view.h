#pragma once

#include "engine/widgets/controls.h"

namespace ferro {

// Shows a part of its child "content" and moves it along one axis: by dragging, with inertia and springy ends, or
// by the wheel. Drags that start on a button inside it count too.
class ScrollView final : public Control {
public:
    void Load(ComponentFields& f) override;
    void Adjust(Placement& placement) const override;
    void OnPress(Vec2 point, Vec2 size) override;
    void OnDrag(Vec2 point, Vec2 size) override;
    void OnRelease(bool tapped) override;
    bool KeepsFinger() const override { return true; }

    bool IsVertical() const { return vertical; }
    // 0 at the start (left or top), 1 at the end; 0 when everything fits.
    float Position() const;
    void SetPosition(float position);
    // Moves toward the end by this many units, within the ends.
    void ScrollBy(float distance);
    // Brings an object of the content as near to the middle as the ends allow.
    void ScrollTo(const Object& item);
    // Moving so fast that a touch means "stop", and not the button under it.
    bool IsCoasting() const;

private:
    void OnEnable() override { ScrollBy(0); }
    void OnAnimate(float deltaTime) override;
    // How much longer the content is than the view; negative when it is shorter.
    float Excess() const;
    float Along(Vec2 v) const { return vertical ? v.y : -v.x; }
    void MoveContent(float excess);

    Ref<Box> content;
    bool vertical = false;
    bool centered = false;  // content that fits sits in the middle
    float offset = 0;
    float velocity = 0;
    bool held = false;
    float fingerAt = 0;
    float dragged = 0;  // in this frame
};

}  // namespace ferro
