/*
 * Works out where the widgets under the canvases lie by walking the objects anew at each call.
 * Placements go down by value: a child starts from its parent's, takes its slot, and lets its own
 * widgets adjust the result before its children receive it. Collect flattens this into a list from
 * back to front, which Paint draws in order and Hit searches from the end. Locate reaches the same
 * result for one object by climbing to its root, so a change to slots or adjusting in Gather has
 * to be made there too.
 */
#include "engine/widgets/widget_tree.h"

#include <ranges>

#include "engine/os/app.h"
#include "engine/scene/object.h"
#include "engine/widgets/box.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/paint/painter.h"

namespace ferro {
namespace {

// Badges and glows stick out of a list's items; this far outside the mask, in units, nothing of an item can show.
constexpr float kCullMargin = 120;

// Sizes are in canvas units but the clip is in pixels. At 2 pixels per unit a 1920 by 1080 screen
// has size 960 by 540 and a clip of 1920 by 1080.
Placement WholeScreen() {
    const float scale = Canvas::PixelsPerUnit();
    Placement screen;
    screen.toScreen = Affine::Scale(Vec2(scale));
    screen.size = Screen::Size() / scale;
    screen.clip = {Vec2(0), Screen::Size()};
    return screen;
}

// Rectangles lie on whole pixels of their parent: edges are sharp, and a moving group never shivers inside.
Placement PlaceChild(const Placement& parent, const Object& child, const Rect& slot) {
    const Box* box = child.Get<Box>();
    const Rect rect = box ? box->RectIn(slot) : slot;
    const float scale = Canvas::PixelsPerUnit();
    // The copy is how clip, tint, order and the touch flags are inherited. Only the size and
    // toScreen are replaced here.
    Placement placement = parent;
    // At 1.5 pixels per unit a width of 25.2 units is 37.8 pixels, which rounds to 38 and is kept
    // as about 25.33 units.
    placement.size = glm::round(rect.Size() * scale) / scale;
    // Only the slot's corner is rounded. The local position is added afterwards, so an object that
    // is being moved can stand between pixels.
    placement.toScreen.origin = parent.toScreen(glm::round(rect.min * scale) / scale + Vec2(child.LocalPosition()));
    const Quat rotation = child.LocalRotation();
    const Vec3 stretch = child.LocalScale();
    // Transform turns around the centre, so the size must be set by now. The size itself stays
    // unstretched, and children are laid out in it.
    if (rotation != kNoRotation || stretch != kOne) {
        placement.Transform({Vec2(rotation * kRight) * stretch.x, Vec2(rotation * kUp) * stretch.y});
    }
    return placement;
}

template <class Visit>
void ForEachWidget(const Object& object, Visit visit) {
    for (const auto& component : object.Components()) {
        if (!component->Enabled()) continue;
        if (auto* widget = dynamic_cast<Widget*>(component.get())) visit(*widget);
    }
}

// An empty result means that there is no enabled Layout, and callers then give each child the
// parent's whole rectangle. Otherwise slots are looked up by the child's index among all children,
// so inactive ones count as well.
Scratch<Rect> SlotsOf(const Object& parent, Vec2 size) {
    Scratch<Rect> slots;
    if (const Layout* layout = parent.Get<Layout>(); layout && layout->Enabled()) layout->Arrange(size, slots);
    return slots;
}

bool HidesItself(const Object& object) {
    const Canvas* canvas = object.Get<Canvas>();
    return canvas && !canvas->Enabled();
}

void Gather(const Object& object, Placement placement, WidgetTree::Scrolled scrolled,
            std::vector<WidgetTree::Entry>& entries) {
    if (HidesItself(object)) return;
    const size_t first = entries.size();
    ForEachWidget(object, [&](Widget& widget) {
        widget.Adjust(placement);
        entries.push_back({&widget, {}});
    });
    // Filled in once all of the object's widgets have adjusted the placement, so an earlier widget
    // also gets what a later one changed.
    for (size_t i = first; i < entries.size(); ++i) entries[i].placement = placement;
    if (object.Children().empty()) return;

    const Scratch<Rect> slots = SlotsOf(object, placement.size);
    const Rect near = Grown(placement.clip, kCullMargin * Canvas::PixelsPerUnit());
    for (size_t i = 0; i < object.Children().size(); ++i) {
        const Object& child = object.Child(i);
        if (!child.ActiveSelf()) continue;
        const Placement inner = PlaceChild(placement, child, slots.empty() ? Rect{Vec2(0), placement.size} : slots[i]);
        // Only children placed by a Layout can be left out, and everything below them goes too.
        // The clip is in pixels, so at 2 pixels per unit the margin is 240.
        const bool farOut = !slots.empty() && !Overlap(inner.OnScreen(), near);
        if (!farOut || scrolled == WidgetTree::Scrolled::Include) Gather(child, inner, scrolled, entries);
    }
}

}  // namespace

Scratch<WidgetTree::Entry> WidgetTree::Collect(Scrolled scrolled) {
    Scratch<Entry> entries;
    const Placement screen = WholeScreen();
    for (const Ref<Canvas>& root : Canvas::Roots()) {
        Gather(root->Obj(), PlaceChild(screen, root->Obj(), {Vec2(0), screen.size}), scrolled, entries);
    }
    // Nearly always in order already. There are only a few sort orders, so the entries are taken order by order into a
    // second list: stable like a stable sort, without the buffer that one allocates every frame.
    const auto order = [](const Entry& entry) { return entry.placement.order; };
    if (std::ranges::is_sorted(entries, {}, order)) return entries;
    Scratch<int> orders;
    for (const Entry& entry : entries) orders.push_back(order(entry));
    std::ranges::sort(orders);
    orders.erase(std::ranges::unique(orders).begin(), orders.end());
    Scratch<Entry> sorted;
    // Entries with orders 0, 5, 0 come out as first, third, second: equal orders keep the sequence
    // in which they were gathered.
    for (const int wanted : orders) {
        for (const Entry& entry : entries) {
            if (order(entry) == wanted) sorted.push_back(entry);
        }
    }
    return sorted;
}

Placement WidgetTree::Locate(const Object& object) {
    const Object* parent = object.Parent();
    // Without a canvas above its parent the object is placed against the whole screen, as Collect
    // does with the roots.
    const bool isRoot = !parent || !parent->GetInParents<Canvas>();
    const Placement above = isRoot ? WholeScreen() : Locate(*parent);
    const Scratch<Rect> slots = isRoot ? Scratch<Rect>() : SlotsOf(*parent, above.size);
    Placement placement =
        PlaceChild(above, object, slots.empty() ? Rect{Vec2(0), above.size} : slots[object.SiblingIndex()]);
    // Activity, disabled canvases and culling are not looked at here, so hidden objects get a
    // placement too. IsShown answers that question.
    ForEachWidget(object, [&](const Widget& widget) { widget.Adjust(placement); });
    return placement;
}

bool WidgetTree::IsShown(const Object& object) {
    if (!object.ActiveInHierarchy() || !object.GetInParents<Canvas>()) return false;
    for (const Object* above = &object; above; above = above->Parent()) {
        if (HidesItself(*above)) return false;
    }
    return true;
}

const WidgetTree::Entry* WidgetTree::Hit(std::span<const Entry> entries, Vec2 pixel) {
    for (const Entry& entry : std::views::reverse(entries)) {
        const auto* control = dynamic_cast<const Control*>(entry.widget);
        // Interactable is not asked, so a disabled control still keeps touches from those behind
        // it. The result points into the given entries, which must outlive it.
        if (control && entry.placement.takesTouches && control->Covers(entry.placement, pixel)) return &entry;
    }
    return nullptr;
}

bool WidgetTree::DropCovered(std::vector<Entry>& entries) {
    const auto cover = std::find_if(entries.rbegin(), entries.rend(), [](const Entry& entry) {
        if (!entry.widget->IsOpaque() || entry.placement.tint.a < 1) return false;
        // Half a pixel of slack absorbs rounding: on a screen 1920 wide, a cover ending at 1919.7
        // still counts and one ending at 1919.4 does not.
        const Rect covered = Grown(Intersection(entry.placement.OnScreen(), entry.placement.clip), 0.5f);
        return covered.Contains(Vec2(0)) && covered.Contains(Screen::Size());
    });
    if (cover == entries.rend()) return false;
    // base() is one past the cover, so prev gives the cover itself, which stays. With the cover at
    // index 2, entries 0 and 1 go.
    entries.erase(entries.begin(), std::prev(cover.base()));
    return true;
}

void WidgetTree::Paint(std::span<const Entry> entries, Atlas& atlas, PaintList& list) {
    Painter painter(atlas, list, Canvas::PixelsPerUnit());
    for (const auto& [widget, placement] : entries) {
        if (placement.tint.a <= 0) continue;
        // One painter serves all entries, so its state is set again for each; otherwise a widget
        // would draw with its predecessor's clip, tint or cuts.
        painter.toScreen = placement.toScreen;
        painter.clip = placement.clip;
        painter.tint = placement.tint;
        painter.cuts.clear();
        widget->Paint(painter, placement.size);
    }
}

}  // namespace ferro
