#pragma once

#include <span>
#include <vector>

#include "engine/base/scratch.h"
#include "engine/widgets/widget.h"

namespace ferro {

class Atlas;
class Control;
struct PaintList;

// Lays out the objects under the canvases. It keeps nothing between calls, so no layout is ever stale and a frame
// without touches or drawing costs nothing.
class WidgetTree {
public:
    struct Entry {
        Widget* widget;
        Placement placement;
    };
    // Items of a list that are scrolled far out of view are normally left out.
    enum class Scrolled { Skip, Include };

    // Every enabled widget that is shown, from the back to the front.
    static Scratch<Entry> Collect(Scrolled scrolled = Scrolled::Skip);
    // Where one object is, or would be if it were active.
    static Placement Locate(const Object& object);
    // The object is active, under a canvas, and no canvas above it is disabled.
    static bool IsShown(const Object& object);
    // The entry of the control that a finger on this pixel would land on, or null.
    static const Entry* Hit(std::span<const Entry> entries, Vec2 pixel);

    // Removes the entries behind the last one that covers the whole screen. False when there is no such entry.
    static bool DropCovered(std::vector<Entry>& entries);
    static void Paint(std::span<const Entry> entries, Atlas& atlas, PaintList& list);
};

}  // namespace ferro
