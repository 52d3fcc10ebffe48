#pragma once

#include <vector>

#include "engine/widgets/widget.h"

namespace ferro {

// An object's rectangle inside its parent's, in canvas units with y up. An object without a Box fills its parent.
// The object's own position, rotation and scale apply on top, around the centre: they are for animation.
class Box final : public Component {
public:
    enum class Fit { None, Width, Height, Both };

    // The object's Box; one that fills the parent is added when it has none.
    static Box& Of(Object& object);

    void Load(ComponentFields& f) override;
    // Drives "pos" and "size".
    bool Animate(std::string_view property, Vec4 value) override;

    // The size after layout.
    Vec2 Size() const;
    // Where the box is now, in pixels.
    Rect ScreenRect() const;
    // A pixel of the screen in this box's units, counted from its centre.
    Vec2 ScreenToLocal(Vec2 pixel) const;
    // Sets `position` so that the pivot lies on a pixel of the screen.
    void MoveToScreen(Vec2 pixel);
    // Makes the box fill its parent exactly.
    void Stretch();

    // The size that the box takes of the `room` that it is offered.
    Vec2 SizeIn(Vec2 room) const;
    // The box inside `slot`, in the same space as `slot`.
    Rect RectIn(const Rect& slot) const;

    Rect area{Vec2(0), Vec2(1)};  // the part of the parent that counts, in fractions
    Vec4 inset{0};                // taken off the area: left, bottom, right, top
    Vec2 anchor{0.5f};            // a point of the area
    Vec2 pivot{0.5f};             // the point of the box that lies on the anchor
    Vec2 position{0};             // from the anchor
    Vec2 size{0};                 // 0 on an axis fills the area
    Fit fit = Fit::None;          // the axes that follow the object's Text or Layout, up to `size` if that is set
    bool free = false;            // the parent's Layout leaves it out

private:
    Rect Room(const Rect& slot) const;
};

// Puts the active children in a row, a column or a grid. In a row or a column, the children without a size along
// it share the room that is left.
class Layout final : public Widget {
public:
    enum class Flow { Row, Column, Grid };

    void Load(ComponentFields& f) override;
    std::optional<Vec2> Measure(Vec2 room) override;
    // One slot for each child of the object, in order. Children that are left out get the whole rectangle.
    void Arrange(Vec2 size, std::vector<Rect>& slots) const;

    Flow flow = Flow::Row;
    Vec2 gap{0};
    Vec4 padding{0};
    Vec2 align{0.5f};  // of all the children together
    int columns = 1;   // of a grid
    Vec2 cell{100};    // of a grid

private:
    // These fill in the slots, from the top left corner down, and return the size of them all.
    Vec2 Place(Vec2 room, std::vector<Rect>& slots) const;
    Vec2 PlaceInLine(Vec2 room, std::vector<Rect>& slots) const;
    Vec2 PlaceInGrid(std::vector<Rect>& slots) const;
    Vec2 Margins() const { return {padding.x + padding.z, padding.y + padding.w}; }
};

}  // namespace ferro
