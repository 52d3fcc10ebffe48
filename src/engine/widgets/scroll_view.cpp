/*
 * Scrolls by moving the content box according to `offset`, the distance from the start. Press and
 * drag only record the finger's travel; OnAnimate applies it once a frame, then lets the content
 * coast and spring back. ScrollBy moves at once and is the way for all other scrolling.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/scene/component_fields.h"
#include "engine/widgets/box.h"
#include "engine/widgets/widget_tree.h"

namespace ferro {

FERRO_COMPONENT(ScrollView);

namespace {

// Rates are per second.
constexpr float kFriction = 2.6f;
constexpr float kSpringRate = 14;
constexpr float kVelocitySmoothing = 20;
constexpr float kRestSpeed = 12;
constexpr float kCoastSpeed = 350;
constexpr float kOverdragShare = 0.35f;

}  // namespace

void ScrollView::Load(ComponentFields& f) {
    Control::Load(f);
    f("vertical", vertical);
    f("centered", centered);
    f.Bind("content", content);
}

void ScrollView::Adjust(Placement& placement) const {
    // Intersecting keeps the limits that were already set, so a view inside another can't show
    // outside it.
    placement.clip = Intersection(placement.clip, placement.OnScreen());
}

float ScrollView::Excess() const {
    const Vec2 view = WidgetTree::Locate(Obj()).size;
    return (content->RectIn({Vec2(0), view}).Size() - view)[vertical ? 1 : 0];
}

void ScrollView::MoveContent(float excess) {
    // With an excess of -100, centred content is moved by -50, half of the free room.
    const float shift = offset + (centered ? std::min(excess, 0.f) / 2 : 0);
    content->anchor = content->pivot = vertical ? Vec2(0.5f, 1) : Vec2(0, 0.5f);
    content->position = vertical ? Vec2(0, shift) : Vec2(-shift, 0);
}

float ScrollView::Position() const {
    const float excess = Excess();
    return excess > 0 ? offset / excess : 0;
}

void ScrollView::SetPosition(float position) {
    // ScrollBy takes a distance, so the present offset is taken off; it also keeps positions
    // outside 0 to 1 within the ends.
    ScrollBy(position * Excess() - offset);
}

void ScrollView::ScrollBy(float distance) {
    const float excess = Excess();
    // Content shorter than the view has a negative excess, which would turn the clamp's range
    // around.
    offset = std::clamp(offset + distance, 0.f, std::max(excess, 0.f));
    velocity = 0;
    MoveContent(excess);
}

void ScrollView::ScrollTo(const Object& item) {
    const Placement view = WidgetTree::Locate(Obj());
    // Both centres are compared in the view's own units. In a vertical view 300 high, an item
    // centred at 50 gives 150 - 50, a scroll of 100 towards the end.
    ScrollBy(Along(view.size / 2.f - view.toScreen.Undo(WidgetTree::Locate(item).OnScreen().Center())));
}

bool ScrollView::IsCoasting() const {
    // OnPress clears the speed, so this has to be asked before it.
    return !held && std::abs(velocity) > kCoastSpeed;
}

void ScrollView::OnPress(Vec2 point, Vec2) {
    held = true;
    fingerAt = Along(point);
    velocity = dragged = 0;
}

void ScrollView::OnDrag(Vec2 point, Vec2) {
    // Several drags may come in one frame; they add up until OnAnimate takes them.
    dragged += Along(point) - std::exchange(fingerAt, Along(point));
}

void ScrollView::OnRelease(bool) {
    held = false;
}

void ScrollView::OnAnimate(float deltaTime) {
    if (deltaTime <= 0) return;
    const float excess = Excess();
    const float beyond = offset - std::clamp(offset, 0.f, std::max(excess, 0.f));
    // The part of a gap to close in this frame, which makes the motion independent of the frame
    // rate.
    const auto share = [&](float rate) { return 1 - std::exp(-rate * deltaTime); };
    if (held || dragged != 0) {
        const float step = std::exchange(dragged, 0.f) * (beyond != 0 ? kOverdragShare : 1);
        offset += step;
        // A finger that rests brings the speed down, so letting go after a pause doesn't fling the
        // content.
        velocity = Lerp(velocity, step / deltaTime, share(kVelocitySmoothing));
    } else {
        // The last half unit is closed at once, as the spring alone would only come ever nearer.
        offset += velocity * deltaTime - (std::abs(beyond) < 0.5f ? beyond : beyond * share(kSpringRate));
        velocity -= velocity * share(beyond != 0 ? 2 * kSpringRate : kFriction);
        if (std::abs(velocity) < kRestSpeed) velocity = 0;
    }
    MoveContent(excess);
}

}  // namespace ferro
