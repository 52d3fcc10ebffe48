/*
 * Works out where boxes lie within their parents, and how a Layout shares its area among children.
 * RectIn turns a slot into a rectangle: Room cuts the slot down, SizeIn picks the size, then
 * anchor, position and pivot place it. Layout::Arrange makes the slots, one per child, through
 * Place, which calls the children's SizeIn; Measure uses the same Place to report only the total
 * size. Y points up, so rows and columns are built downwards from a top left corner at zero.
 */
#include "engine/widgets/box.h"

#include "engine/base/scratch.h"
#include "engine/scene/component_fields.h"
#include "engine/widgets/widget_tree.h"

namespace ferro {

FERRO_COMPONENT(Box);
FERRO_COMPONENT(Layout);

namespace {

// The order matters: ReadAnchor takes the value modulo 3 as the column and divided by 3 as the
// row. Right is 5, which gives (2, 1) / 2 = (1, 0.5).
enum class Anchor { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

bool FitsAxis(Box::Fit fit, int axis) {
    return fit == Box::Fit::Both || int(fit) == axis + 1;
}

// A child without a Box takes part in the layout; an inactive or free one does not.
bool IsArranged(const Object& child) {
    if (!child.ActiveSelf()) return false;
    const Box* box = child.Get<Box>();
    return !box || !box->free;
}

}  // namespace

Vec2 ReadAnchor(const Json& json) {
    if (!json.IsString()) return ReadAs<Vec2>(json);
    const int index = int(ReadAs<Anchor>(json));
    return Vec2(index % 3, index / 3) / 2.f;
}

// Two numbers stand for both sides of each axis: [8, 4] becomes {8, 4, 8, 4}, in the order left,
// bottom, right, top.
Vec4 ReadSides(const Json& json) {
    if (!json.IsArray() || json.Items().size() != 2) return ReadAs<Vec4>(json);
    return {ReadAs<Vec2>(json), ReadAs<Vec2>(json)};
}

Box& Box::Of(Object& object) {
    Box* box = object.Get<Box>();
    return box ? *box : object.Add<Box>();
}

void Box::Load(ComponentFields& f) {
    const Vec4 corners = f.Get("area", Vec4(area.min, area.max));
    area = {{corners.x, corners.y}, {corners.z, corners.w}};
    if (const Json* json = f.Take("inset")) inset = ReadSides(*json);
    // The pivot follows the anchor unless it is given itself, so "pivot" has to be read
    // afterwards.
    if (const Json* json = f.Take("anchor")) pivot = anchor = ReadAnchor(*json);
    if (const Json* json = f.Take("pivot")) pivot = ReadAnchor(*json);
    f("pos", position);
    f("size", size);
    f("fit", fit);
    f("free", free);
}

bool Box::Animate(std::string_view property, Vec4 value) {
    if (property != "pos" && property != "size") return false;
    (property == "pos" ? position : size) = Vec2(value);
    return true;
}

Vec2 Box::Size() const {
    return WidgetTree::Locate(Obj()).size;
}

Rect Box::ScreenRect() const {
    return WidgetTree::Locate(Obj()).OnScreen();
}

Vec2 Box::ScreenToLocal(Vec2 pixel) const {
    const Placement placement = WidgetTree::Locate(Obj());
    // Local points count from the middle of the box, while Undo gives them from its corner.
    return placement.toScreen.Undo(pixel) - placement.size / 2.f;
}

// Solves RectIn for the position that brings the pivot to `pixel`. The object must have a parent,
// whose whole area is taken as the slot, as Arrange does for a child that it leaves out.
void Box::MoveToScreen(Vec2 pixel) {
    const Placement parent = WidgetTree::Locate(*Obj().Parent());
    const Rect room = Room({Vec2(0), parent.size});
    position = parent.toScreen.Undo(pixel) - (room.min + room.Size() * anchor);
}

void Box::Stretch() {
    area = {Vec2(0), Vec2(1)};
    inset = Vec4(0);
    position = size = Vec2(0);
    pivot = anchor;
}

// `area` is in fractions of the slot and `inset` in units: the right half of a slot 200 wide,
// inset by 10, runs from 110 to 190.
Rect Box::Room(const Rect& slot) const {
    return {slot.min + slot.Size() * area.min + Vec2(inset.x, inset.y),
            slot.min + slot.Size() * area.max - Vec2(inset.z, inset.w)};
}

Vec2 Box::SizeIn(Vec2 room) const {
    // A size of 0 or less means "as large as the room" on that axis.
    Vec2 result(size.x > 0 ? size.x : room.x, size.y > 0 ? size.y : room.y);
    if (fit == Fit::None) return glm::max(result, 0.f);
    for (const auto& component : Obj().Components()) {
        auto* widget = dynamic_cast<Widget*>(component.get());
        const std::optional<Vec2> content = widget ? widget->Measure(result) : std::nullopt;
        for (int axis = 0; content && axis < 2; ++axis) {
            if (!FitsAxis(fit, axis)) continue;
            // On a fitted axis a given size is only the upper limit: content of 120 makes a box of
            // size 300 shrink to 120, and one of size 100 stay at 100.
            result[axis] = size[axis] > 0 ? std::min(size[axis], (*content)[axis]) : (*content)[axis];
        }
    }
    return result;
}

Rect Box::RectIn(const Rect& slot) const {
    const Rect room = Room(slot);
    const Vec2 own = SizeIn(room.Size());
    const Vec2 corner = room.min + room.Size() * anchor + position - own * pivot;
    return {corner, corner + own};
}

void Layout::Load(ComponentFields& f) {
    f("flow", flow);
    f("gap", gap);
    if (const Json* json = f.Take("padding")) padding = ReadSides(*json);
    if (const Json* json = f.Take("align")) align = ReadAnchor(*json);
    f("columns", columns);
    f("cell", cell);
    // PlaceInGrid divides by the number of columns.
    if (columns < 1) f.Fail("a grid needs at least one column");
}

// The first pass measures the children and the second places them, since a shared length is known
// only once the fixed ones are added up. In a row 300 wide with gaps of 10, one child of 100 and
// two that share, 180 is left and each gets 90.
Vec2 Layout::PlaceInLine(Vec2 room, std::vector<Rect>& slots) const {
    const int along = flow == Flow::Row ? 0 : 1;
    const auto children = Obj().Children();
    Vec2 extent(0);
    int arranged = 0, sharing = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        if (!IsArranged(*children[i])) continue;
        const Box* box = children[i]->Get<Box>();
        const bool shares = !box || (box->size[along] <= 0 && !FitsAxis(box->fit, along));
        const Vec2 margins = box ? Vec2(box->inset.x + box->inset.z, box->inset.y + box->inset.w) : Vec2(0);
        // The slot includes the child's inset, because Room takes it off again.
        Vec2 size = box ? box->SizeIn(room - margins) + margins : room;
        // A negative length marks a child that shares, for the second pass.
        if (shares) size[along] = -1;
        slots[i] = {Vec2(0), size};
        extent[along] += std::max(size[along], 0.f) + (arranged++ > 0 ? gap[along] : 0);
        extent[1 - along] = std::max(extent[1 - along], size[1 - along]);
        sharing += shares;
    }

    const float share = sharing > 0 ? std::max(room[along] - extent[along], 0.f) / float(sharing) : 0;
    extent[along] += share * float(sharing);
    float pen = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        if (!IsArranged(*children[i])) continue;
        const float length = slots[i].max[along] < 0 ? share : slots[i].max[along];
        slots[i] =
            flow == Flow::Row ? Rect{{pen, -extent.y}, {pen + length, 0}} : Rect{{0, -pen - length}, {extent.x, -pen}};
        pen += length + gap[along];
    }
    return extent;
}

Vec2 Layout::PlaceInGrid(std::vector<Rect>& slots) const {
    const auto children = Obj().Children();
    Vec2 extent(0);
    int count = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        if (!IsArranged(*children[i])) continue;
        // `count` skips children that are left out, so they make no hole. With 3 columns, cells of
        // 40 and gaps of 10, the fifth child starts at (50, 50), which is y -50 downwards.
        const Vec2 start = Vec2(count % columns, count / columns) * (cell + gap);
        slots[i] = {{start.x, -start.y - cell.y}, {start.x + cell.x, -start.y}};
        extent = glm::max(extent, start + cell);
        ++count;
    }
    return extent;
}

Vec2 Layout::Place(Vec2 room, std::vector<Rect>& slots) const {
    // One slot per child, even if it is not arranged, so that indices match those of the children.
    slots.resize(Obj().Children().size());
    return flow == Flow::Grid ? PlaceInGrid(slots) : PlaceInLine(room, slots);
}

std::optional<Vec2> Layout::Measure(Vec2 room) {
    Scratch<Rect> slots;
    return Place(room - Margins(), slots) + Margins();
}

void Layout::Arrange(Vec2 size, std::vector<Rect>& slots) const {
    const Vec2 room = size - Margins();
    const Vec2 extent = Place(room, slots);
    // The slots hang below zero, so they are lifted by their own height plus the padding, and
    // `align` then shares out the spare room. With height 100, padding 10, extent 50 and align 1,
    // the top lands at 10 + 50 + 30 = 90.
    const Vec2 topLeft = Vec2(padding.x, padding.y + extent.y) + (room - extent) * align;
    for (size_t i = 0; i < slots.size(); ++i) {
        // A child that is left out gets the whole object, padding included.
        slots[i] =
            IsArranged(Obj().Child(i)) ? Rect{slots[i].min + topLeft, slots[i].max + topLeft} : Rect{Vec2(0), size};
    }
}

}  // namespace ferro
