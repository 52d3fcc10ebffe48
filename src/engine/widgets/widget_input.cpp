/*
 * Turns the frame's touches into press, drag and release calls on controls. A touch that begins is
 * tested against freshly collected widgets and recorded as a finger. On later frames that finger
 * is found by its touch id, may pass from its control to an enclosing scroll view, and ends in a
 * release that tells whether it was a tap. Known fingers are followed before new touches begin, so
 * a control let go in a frame can be pressed again in the same frame. The wheel and typed text
 * come last.
 */
#include "engine/widgets/widget_input.h"

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_field.h"
#include "engine/widgets/widget_tree.h"

namespace ferro {
namespace {

// In canvas units.
constexpr float kDragThreshold = 14;
constexpr float kWheelStep = 110;

struct Finger {
    int id;
    Vec2 start;
    Ref<Control> control;
    Placement placement;     // as it was at the press: a squashing button must not slip from under the finger
    Ref<ScrollView> scroll;  // takes the finger over once it moves along the view
    uint32_t deactivations = 0;
};

std::vector<Finger> fingers;
bool tookBackKey = false;

bool IsHeld(const Control* control) {
    return std::ranges::any_of(fingers, [&](const Finger& finger) { return finger.control == control; });
}

void Press(Finger& finger, Control& control, Vec2 pixel) {
    // A refused press leaves the finger without a control. Begin still records it, so it can yet
    // be handed to its scroll view.
    if (!control.Interactable() || IsHeld(&control)) return;
    finger.control = &control;
    // StillAnswers compares this count, so a control that was switched off and on again during the
    // press lets the finger go although it is active.
    finger.deactivations = control.Obj().Deactivations();
    finger.placement = WidgetTree::Locate(control.Obj());
    control.OnPress(finger.placement.toScreen.Undo(pixel), finger.placement.size);
}

void Release(Finger& finger, bool tapped) {
    // The control is cleared before the call, so inside OnRelease it no longer counts as held and
    // this finger cannot release it twice.
    if (Control* control = std::exchange(finger.control, nullptr)) control->OnRelease(tapped);
}

void Begin(const Touch& touch) {
    const auto entries = WidgetTree::Collect();
    const WidgetTree::Entry* hit = WidgetTree::Hit(entries, touch.position);
    auto* control = hit ? static_cast<Control*>(hit->widget) : nullptr;
    // This comes before the interactable check, so touching empty space or a disabled control ends
    // the edit too.
    if (TextField* field = TextField::Focused(); field && field != control) field->EndEdit();
    if (!control || !hit->placement.interactable) return;

    Finger finger{touch.id, touch.position, nullptr, {}, nullptr};
    if (!control->KeepsFinger()) finger.scroll = control->Obj().GetInParents<ScrollView>();
    // The finger takes hold of a view that is still coasting instead of the item under it. The
    // exchange leaves scroll null, so no hand-over follows.
    if (finger.scroll && finger.scroll->IsCoasting()) control = std::exchange(finger.scroll, nullptr);
    Press(finger, *control, touch.position);
    fingers.push_back(finger);
}

void HandOverToScroll(Finger& finger, Vec2 pixel) {
    // Only movement along the view's axis counts. At 2 pixels per unit, 30 pixels are 15 units and
    // pass the threshold of 14, while 26 pixels are 13 and do not.
    const Vec2 moved = glm::abs(pixel - finger.start) / Canvas::PixelsPerUnit();
    if (moved[finger.scroll->IsVertical() ? 1 : 0] < kDragThreshold) return;
    Release(finger, false);
    // The view is pressed where the finger first landed, so the drag that follows in Follow covers
    // the distance already moved.
    Press(finger, *std::exchange(finger.scroll, nullptr), finger.start);
}

bool StillAnswers(const Finger& finger) {
    const Control& control = *finger.control;
    return control.IsLive() && control.Interactable() && control.Obj().Deactivations() == finger.deactivations &&
           WidgetTree::IsShown(control.Obj());
}

// A popup may have opened over the control since the press.
bool LiftedOn(const Finger& finger, Vec2 pixel) {
    if (!finger.control->Covers(finger.placement, pixel)) return false;
    const auto entries = WidgetTree::Collect();
    const auto own = std::ranges::find(entries, finger.control.Get(), &WidgetTree::Entry::widget);
    // The list runs from back to front, so the entries after the control's own are those in front
    // of it. A control that is no longer collected gets no tap either.
    return own != entries.end() && !WidgetTree::Hit({own + 1, entries.end()}, pixel);
}

void Follow(Finger& finger, const Touch* touch) {
    if (touch && finger.scroll) HandOverToScroll(finger, touch->position);
    if (!finger.control) return;
    if (!touch || touch->phase == Touch::Phase::Canceled || !StillAnswers(finger)) return Release(finger, false);
    // The lift's own position is passed on as a drag first, so the control has the final point
    // before OnRelease.
    finger.control->OnDrag(finger.placement.toScreen.Undo(touch->position), finger.placement.size);
    if (!touch->IsDown()) Release(finger, LiftedOn(finger, touch->position));
}

void TurnWheel(Vec2 notches) {
    const auto entries = WidgetTree::Collect();
    const WidgetTree::Entry* hit = WidgetTree::Hit(entries, Input::Pointer());
    ScrollView* scroll = hit ? hit->widget->Obj().GetInParents<ScrollView>() : nullptr;
    if (scroll) scroll->ScrollBy((notches.x - notches.y) * kWheelStep);
}

const Touch* FindTouch(int id) {
    const auto touches = Input::Touches();
    const auto found = std::ranges::find(touches, id, &Touch::id);
    // A touch that has just begun is not a known finger's continuation, even under the same id.
    // The old finger is then released without a tap, and Begin starts a new one.
    return found != touches.end() && found->phase != Touch::Phase::Began ? &*found : nullptr;
}

}  // namespace

void WidgetInput::Dispatch() {
    for (Finger& finger : fingers) Follow(finger, FindTouch(finger.id));
    std::erase_if(fingers, [](const Finger& finger) {
        const Touch* touch = FindTouch(finger.id);
        return !touch || !touch->IsDown();
    });
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == Touch::Phase::Began && touch.id != Touch::kKeysId) Begin(touch);
    }
    if (Input::Wheel() != Vec2(0)) TurnWheel(Input::Wheel());

    TextField* field = TextField::Focused();
    // Worked out each frame, so it falls back to false by itself, and before Type, because typed
    // text can end the edit as well.
    tookBackKey = field && Input::BackPressed();
    if (field && !Input::TypedText().empty()) field->Type(Input::TypedText());
    if (tookBackKey) field->EndEdit();
}

bool WidgetInput::TookBackKey() {
    return tookBackKey;
}

}  // namespace ferro
