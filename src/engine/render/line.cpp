/*
 * Builds camera-facing ribbons: Draw puts a pair of vertices on either side of each point and
 * joins neighbouring pairs with two triangles in the blended batch. A Trail feeds its own points,
 * adding the object's position at the front and dropping expired ones from the back, and changes
 * `born` together with `points`.
 */
#include "engine/render/line.h"

#include "engine/scene/clock.h"
#include "engine/scene/component_fields.h"

namespace ferro {

FERRO_COMPONENT(Line);
FERRO_COMPONENT(Trail);

void Line::Load(ComponentFields& f) {
    f("width", width);
    f("color", color);
    f("widths", widths);
    f("colors", colors);
    f("additive", additive);
}

Bounds Line::WorldBounds() const {
    Bounds bounds;
    for (const Vec3 point : points) bounds.Add(point);
    return points.size() < 2 ? Bounds() : Bounds{bounds.min - width, bounds.max + width};
}

void Line::Draw(DrawList& list) const {
    constexpr uint32_t kSegment[] = {0, 1, 2, 1, 3, 2};
    const Vec3 forward = list.view.rotation * kForward;
    const size_t last = points.size() - 1;
    for (size_t i = 0; i <= last; ++i) {
        const float share = float(i) / float(last);
        // The direction runs from the previous point to the next, which smooths the corners; at
        // either end the point itself stands in for the missing neighbour.
        const Vec3 along = points[std::min(i + 1, last)] - points[i - (i > 0)];
        const Vec3 side =
            Normalized(glm::cross(along, forward)) * (width / 2 * (widths.Empty() ? 1 : widths.Evaluate(share)));
        const Color paint = colors.Empty() ? color : color * Color::FromVec4(colors.Sample(share));
        // Corners 2 and 3 belong to the next point's pair, so the last point adds no triangles.
        if (i < last) list.blended.AddTriangles(kSegment);
        list.blended.AddUnlit(points[i] - side, paint, additive);
        list.blended.AddUnlit(points[i] + side, paint, additive);
    }
}

void Trail::Load(ComponentFields& f) {
    static const Curve tapering = ReadAs<Curve>(Json::Parse("[1, 0]", "the default trail"));
    // Set before Line::Load, so that "widths" in the data can replace it.
    widths = tapering;
    Line::Load(f);
    f("time", time);
}

void Trail::Clear() {
    points.clear();
    born.clear();
}

// The newest point comes first.
void Trail::OnLateFrame(float) {
    constexpr float kLeastStep = 0.02f;
    while (!born.empty() && Clock::Now() - born.back() > time) {
        points.pop_back();
        born.pop_back();
    }
    // An object at rest adds nothing, so its trail runs out from the back.
    if (!points.empty() && glm::distance(points.front(), Obj().Position()) < kLeastStep) return;
    points.insert(points.begin(), Obj().Position());
    born.insert(born.begin(), Clock::Now());
}

void Trail::OnDisable() {
    Line::OnDisable();
    Clear();
}

}  // namespace ferro
