#pragma once

#include "engine/scene/component.h"

namespace ferro {

// Tells the player that the match is played on the device, against bots. It is shown while the local room is there:
// checked each time it is enabled (so also when it is created) and every second, also while hidden.
class OfflineModeMarker final : public Component {
private:
    void OnCreate() override;
    void OnEnable() override { check(); }
    void check();
};

}  // namespace ferro
