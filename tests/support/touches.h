#pragma once

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/widgets/widget_tree.h"

namespace ferro {

inline Vec2 CenterOf(const Object& widget) {
    return WidgetTree::Locate(widget).OnScreen().Center();
}

// Puts a finger on the widget's centre and lifts it; the tap has happened two frames later.
inline void QueueTap(const Object& widget, int finger = 0) {
    InputFeed::Press(finger, CenterOf(widget));
    InputFeed::Lift(finger);
}

}  // namespace ferro
