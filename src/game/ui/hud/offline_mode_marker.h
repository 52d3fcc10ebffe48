#pragma once

#include "engine/scene/component.h"

namespace ferro {

// Tells the player that the match is played on the device, against bots. It shows itself once the local room is
// there, and checks again every second; nothing hides it.
class OfflineModeMarker final : public Component {
private:
    void OnCreate() override;
    void OnEnable() override { check(); }
    void check();
};

}  // namespace ferro
