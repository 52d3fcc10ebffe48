#pragma once

#include <optional>

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/widgets/affine.h"

namespace ferro {

class Json;
class Painter;

// Where an object of a canvas is on screen, and what it has inherited from the objects above it.
struct Placement {
    Affine toScreen;  // from its own units, counted from its bottom left corner, to pixels
    Vec2 size{0};
    Rect clip;
    Color tint;
    int order = 0;
    bool takesTouches = true;
    bool interactable = true;

    Rect OnScreen() const { return toScreen.Cover(size); }
    // Changes the object's shape around its centre.
    void Transform(const Affine& change) { toScreen = toScreen * change.Around(size / 2.f); }
};

// Base of the components that make up a screen. Nothing is laid out until a touch or a drawing asks for it.
class Widget : public Component {
public:
    // Changes how this object and everything below it is shown.
    virtual void Adjust(Placement&) const {}
    virtual void Paint(Painter&, Vec2 /*size*/) {}
    // Painting leaves nothing behind its rectangle to be seen.
    virtual bool IsOpaque() const { return false; }
    // The size that the content asks for, for a Box that fits it. `room` is what the box would get otherwise.
    virtual std::optional<Vec2> Measure(Vec2 /*room*/) { return {}; }
};

// Reads a point of a rectangle, as fractions from its bottom left: "TopLeft", "Top" ... "BottomRight", or [x, y].
Vec2 ReadAnchor(const Json& json);
// Reads left, bottom, right and top from one number, from [x, y] or from all four.
Vec4 ReadSides(const Json& json);

}  // namespace ferro
