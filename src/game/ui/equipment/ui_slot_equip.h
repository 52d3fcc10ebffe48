#pragma once

#include "game/ui/equipment/inventory.h"
#include "game/ui/ui_base.h"

namespace ferro {

class ItemDetails;

// The worn item of the equipment screen's slot, with the way into the forge.
class EquipItemInfoUI : public Component {
public:
    void Load(ComponentFields& f) override;
    void Init();
    void Show(const OptionalItem& item, bool withUpgradeButton);

private:
    Ref<Button> upgradeBtn;
    Ref<ItemDetails> details;
    Ref<Object> containerItem, containerNoItem;
    OptionalItem targetItem;
};

// The equipment screen: what is worn in one slot, and everything else that fits it.
class UISlotEquip : public UIBase {
public:
    using PlayerEquipSlotType = ferro::PlayerEquipSlotType;

    void Load(ComponentFields& f) override;
    void Init() override;
    void Show() override;
    void Hide() override;
    bool BackAction() override;
    // Wearing anything ends the equipment tutorial.
    void Equip(const PlayerEquipmentItem& item, PlayerEquipSlotType slot);

    PlayerEquipSlotType slotType = PlayerEquipSlotType::weapon;

private:
    void updateUI();
    void updateTutorial();

    Ref<InventoryUI> inventory;
    Ref<Object> tutorialOverlay;
    Ref<EquipItemInfoUI> itemInfo;
    Ref<EquipSlotsUI> slotsUI;
    Ref<Text> slotNameField;
    Ref<Animation> heroAnimation;
};

}  // namespace ferro
