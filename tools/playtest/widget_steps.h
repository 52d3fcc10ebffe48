#pragma once

#include "engine/scene/object.h"
#include "playtest/device.h"

namespace ferro {

// The object that "UILobby", "UILobby/btnPlay" or "UIGameWorlds/btn#2" names, or null while it is not shown.
Object* FindShown(std::string_view name);
// Scrolls the widget into view and taps its centre. Fails the step when something covers it.
void TapWidget(Device& device, Object& widget);

}  // namespace ferro
