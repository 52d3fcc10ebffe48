#pragma once

#include <optional>

#include "game/data/economy.h"
#include "game/data/stats_container.h"
#include "game/profile/stored_value.h"

namespace ferro {

struct EquipItemData;

enum class PlayerEquipSlotType { none, armor, weapon, ring1, ring2 };

// One owned item. Lookups hand out copies: changing one does not change the profile.
struct PlayerEquipmentItem {
    PlayerEquipmentItemType t = PlayerEquipmentItemType::NONE;
    int c = 0;  // what it is: an id of the weapon or the equipment table
    int i = 0;  // which one it is; never 0 once owned
    int p = 0;  // upgrade points

    void Load(Fields& f);

    bool IsItemEquiped() const;
    bool IsItemEquiped(PlayerEquipSlotType slotType) const;
    Quality GetQuality() const;
    // A localization key.
    std::string GetItemName() const;
    std::string GetIcon() const;
    // False for an item that the tables do not know.
    bool HasUpgradeData() const;
    // From 0; screens add 1.
    int GetLevel() const;
    StatsContainer GetStats() const;
};

// The player's weapons, armor and rings, and the four that are worn. The operations mark their changes.
class PlayerEquipment {
public:
    // The instance ids in the slots; 0 is an empty one.
    int w = 0, a = 0, r1 = 0, r2 = 0;
    int n = 0;                                 // the last instance id issued
    Lazy<std::vector<PlayerEquipmentItem>> d;  // in inventory order

    const std::vector<PlayerEquipmentItem>& itemsData() const { return d.View(); }
    std::optional<PlayerEquipmentItem> GetItemByIndex(int i) const;
    // -1 when there is no such item.
    int GetItemIndex(int instanceId) const;
    std::optional<PlayerEquipmentItem> GetItem(int instanceId) const { return GetItemByIndex(GetItemIndex(instanceId)); }
    std::optional<PlayerEquipmentItem> GetItem(PlayerEquipSlotType slotType) const;
    // Of the worn items and the chosen hero together.
    StatsContainer GetStats() const;

    // These give the item with its new instance id.
    PlayerEquipmentItem AddItem(PlayerEquipmentItem item);
    PlayerEquipmentItem AddItem(const EquipItemData& data);
    PlayerEquipmentItem AddWeapon(int weaponId);
    void RemoveItem(const PlayerEquipmentItem& item);
    bool SwapItems(const PlayerEquipmentItem& item1, const PlayerEquipmentItem& item2);
    bool AddItemUpgradePoints(int instanceId, int points);
    // The slot matters for rings only. Without one, a ring replaces the lesser of two that are worn.
    void EquipItem(const PlayerEquipmentItem& item, PlayerEquipSlotType slotType);

    // Renumbers the items from 1 in inventory order.
    void OptimizeIds();
    // Makes sure that a weapon and an armor are worn.
    void CheckCurrentEquip();

private:
    void FillSlot(int& slot, PlayerEquipmentItemType type, int defaultId);
};

}  // namespace ferro
