// The cells that show the player's items: one by one, as a grid, and as the three worn slots.
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/widgets/widgets_fwd.h"
#include "game/profile/player_equipment.h"

namespace ferro {

using OptionalItem = std::optional<PlayerEquipmentItem>;

// One item's cell. What a tap does depends on the window that it is in.
class InventoryItemUI : public Component {
public:
    enum class InventoryWindowType { None, Lobby, Equip, Upgrade };

    void Load(ComponentFields& f) override;
    // With the slot `none` the cell keeps its own slot, and shows no mark of being worn.
    void SetContent(const OptionalItem& item, InventoryWindowType window,
                    PlayerEquipSlotType slot = PlayerEquipSlotType::none);
    // Only a picture, of something that the player does not own.
    void SetPreview(const std::string& sprite, Quality quality);
    // Raises the cell over a tutorial's overlay.
    void SetLifted(bool lifted);
    void ShowHand(bool shown);

    OptionalItem targetItem;

private:
    void OnCreate() override;
    void onClick();

    Ref<Button> btn;
    Ref<Canvas> cnv;
    Ref<Object> content, tutorialHand, equipMarker, emptyMarker;
    Ref<Text> level;
    Ref<Image> icon, qualityBg;
    PlayerEquipSlotType slotType = PlayerEquipSlotType::none;
    InventoryWindowType windowType = InventoryWindowType::None;
};

// A scrolling grid of the owned items that pass a filter.
class InventoryUI : public Component {
public:
    void Load(ComponentFields& f) override;
    void Init(InventoryItemUI::InventoryWindowType window);
    // Lists what fits the slot or, given `upgradedItem`, what can be merged into it. Returns how many that is.
    int update(const OptionalItem& upgradedItem, PlayerEquipmentItemType filterItem, PlayerEquipSlotType slotType);
    void ScrollToTop();

    // Points at the second item. False when there is none.
    bool ShowTutorialForItem();
    void HideTutorialForItems();

private:
    void GrowTo(size_t cells);

    Ref<InventoryItemUI> itemTemplate;
    Ref<Layout> layout;
    Ref<Object> emptyInventroyMarker;
    Ref<ScrollView> sr;
    std::vector<Ref<InventoryItemUI>> items;
    InventoryItemUI::InventoryWindowType windowType = InventoryItemUI::InventoryWindowType::None;
};

// The worn armor, weapon and ring, each with a badge while a new item for it has not been looked at.
class EquipSlotsUI : public Component {
public:
    // The badges are stored, so they outlast the run.
    static void RequestAttention(PlayerEquipmentItemType type);
    static void ClearAttention(PlayerEquipSlotType slot);

    void Load(ComponentFields& f) override;
    void Init();
    void UpdateSlots();
    void UpdateAttentions();
    void SelectSlot(PlayerEquipSlotType slot);

    Ref<InventoryItemUI> armorItem, weaponItem, ring1Item;

private:
    Ref<Object> armorAttention, weaponAttention, ringAttention;
    Ref<Object> armorSelectedMarker, weaponSelectedMarker, ringSelectedMarker;
};

}  // namespace ferro
