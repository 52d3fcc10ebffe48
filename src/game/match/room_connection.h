#pragma once

#include "engine/scene/component.h"

namespace ferro {

// Stands where a network room would: every match is played on the device, and joining it creates the player.
class RoomConnection final : public Component {
public:
    // Nobody spawns any more, and the ring has stopped hurting.
    static inline bool GameEnded = false;
    // The player has backed out of connecting.
    static inline bool ForceDisconnect = false;

    // Call it once the battle scene has loaded.
    void JoinRoom();
    // Ends the match from outside.
    void LeftRoom();
};

}  // namespace ferro
