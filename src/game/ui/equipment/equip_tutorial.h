#pragma once

#include "engine/scene/component.h"

namespace ferro {

// Leads a new player from the first results to the shop's chest, and on to wearing what was in it.
class EquipTutorial : public Component {
public:
    // The canvas order of what stands out over a tutorial's overlay.
    static constexpr int kLiftedOrder = 100;

    // A new player holds a key: outside the tutorial, a hand still points the way to the chest.
    static bool WantsChestHint();
    // The player holds a key and has never opened a chest with one.
    static bool AwaitsFirstChest();

    void TriggerLobbyAfterGameResult();
    void TriggerLobbyAfterChestTutorial();

    bool IsActive = false;
};

}  // namespace ferro
