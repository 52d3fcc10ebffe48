/*
 * Picks the lobby's tutorial overlay from the profile: the shop while the player holds a key and
 * has opened no such chest, the equipment once one is opened.
 */
#include "game/ui/equipment/equip_tutorial.h"

#include "game/core/core.h"
#include "game/profile/player_data.h"
#include "game/ui/lobby/ui_lobby.h"
#include "game/ui/ui_core.h"

namespace ferro {

FERRO_COMPONENT(EquipTutorial);

bool EquipTutorial::WantsChestHint() {
    constexpr int kHintedChests = 3;
    // The hint shows at 0, 1 or 2 opened chests.
    return Core::Player->EnoughMoney(MoneyType::Key1, 1) && Core::Player->Stats().Chest1Opened < kHintedChests;
}

bool EquipTutorial::AwaitsFirstChest() {
    return Core::Player->EnoughMoney(MoneyType::Key1, 1) && Core::Player->Stats().Chest1Opened == 0;
}

void EquipTutorial::TriggerLobbyAfterGameResult() {
    IsActive = AwaitsFirstChest();
    if (IsActive) Core::UI->lobby->SetTutorialOverlayShop();
}

void EquipTutorial::TriggerLobbyAfterChestTutorial() {
    // Without an opened chest the shop step is tried again, and shows nothing if the key is gone.
    if (Core::Player->Stats().Chest1Opened == 0) return TriggerLobbyAfterGameResult();
    Core::UI->lobby->SetTutorialOverlayEquip();
}

}  // namespace ferro
