/*
 * Manages the items a player owns and the slots they are worn in. Every owned item has its own
 * instance id, and a slot stores such an id, not a position or a record, so the list can be
 * reordered freely. Static data such as quality, icon and bonuses is looked up in the weapon or
 * equipment tables by the item's type and record id. Changes are marked as Equip on Core::Player.
 */
#include "game/profile/player_equipment.h"

#include "engine/assets/fields.h"
#include "engine/base/lists.h"
#include "game/core/core.h"
#include "game/data/game_data.h"
#include "game/data/weapons_data.h"
#include "game/profile/player_data.h"
#include "game/profile/profile_news.h"

namespace ferro {
namespace {

using ItemType = PlayerEquipmentItemType;
using Slot = PlayerEquipSlotType;

constexpr std::array kSlots = {Slot::armor, Slot::weapon, Slot::ring1, Slot::ring2};

// Null for a weapon.
const EquipItemData* RecordOf(const PlayerEquipmentItem& item) { return Core::GameData->Equip.GetItem(item.c, item.t); }

void MarkChanged() { Core::Player->CallOnChanged(PlayerDataField::Equip); }

}  // namespace

void PlayerEquipmentItem::Load(Fields& f) {
    f.Require("t", t);
    f.Require("c", c);
}

bool PlayerEquipmentItem::IsItemEquiped() const {
    return std::ranges::any_of(kSlots, [this](Slot slot) { return IsItemEquiped(slot); });
}

bool PlayerEquipmentItem::IsItemEquiped(Slot slotType) const {
    const auto worn = Core::Player->Equipment().GetItem(slotType);
    // Compared by instance id, so a second copy of the same item does not count as worn.
    return worn && worn->i == i;
}

Quality PlayerEquipmentItem::GetQuality() const {
    if (t == ItemType::w) return Core::WeaponsData->GetWeapon(c).quality;
    // An item without a record gets the quality q1, so that callers need no special case.
    return RecordOf(*this) ? RecordOf(*this)->quality : Quality::q1;
}

std::string PlayerEquipmentItem::GetItemName() const {
    if (t == ItemType::w) return Core::WeaponsData->GetWeapon(c).itemName();
    return RecordOf(*this) ? RecordOf(*this)->itemName() : "Item";
}

std::string PlayerEquipmentItem::GetIcon() const {
    if (t == ItemType::w) return Core::WeaponsData->GetView(c).icon;
    return RecordOf(*this) ? RecordOf(*this)->icon : "";
}

bool PlayerEquipmentItem::HasUpgradeData() const {
    // Searches the table itself, since GetWeapon returns a weapon and not whether there is one.
    if (t == ItemType::w) return FindBy(Core::WeaponsData->Weapons, &WeaponData::id, c);
    return RecordOf(*this);
}

// An item without a record has level 0, whatever points it has collected.
int PlayerEquipmentItem::GetLevel() const { return HasUpgradeData() ? EquipUpgradeData::getLevelFromUpgradePoints(GetQuality(), p) : 0; }

StatsContainer PlayerEquipmentItem::GetStats() const {
    StatsContainer stats;
    if (t == ItemType::w) stats.Add(Core::WeaponsData->GetWeapon(c).bonusStats);
    // RecordOf is null for a weapon, so only one of the two sources adds its bonuses.
    if (const EquipItemData* record = RecordOf(*this)) stats.Add(record->bonusStats);
    // Comes last, because it works on the bonuses gathered so far and would find none earlier.
    stats.ApplyLevel(GetLevel());
    return stats;
}

std::optional<PlayerEquipmentItem> PlayerEquipment::GetItemByIndex(int i) const {
    // The cast turns a negative index into a huge one, so the -1 that GetItemIndex gives for a
    // missing item yields nothing here.
    return size_t(i) < itemsData().size() ? std::optional(itemsData()[size_t(i)]) : std::nullopt;
}

int PlayerEquipment::GetItemIndex(int instanceId) const {
    const PlayerEquipmentItem* item = FindBy(itemsData(), &PlayerEquipmentItem::i, instanceId);
    // The item found lies inside the list, so its distance from the first item is its index.
    return item ? int(item - itemsData().data()) : -1;
}

std::optional<PlayerEquipmentItem> PlayerEquipment::GetItem(Slot slotType) const {
    switch (slotType) {
        case Slot::armor: return GetItem(a);
        case Slot::weapon: return GetItem(w);
        case Slot::ring1: return GetItem(r1);
        case Slot::ring2: return GetItem(r2);
        default: return {};
    }
}

StatsContainer PlayerEquipment::GetStats() const {
    StatsContainer total;
    for (const Slot slot : kSlots) {
        if (const auto item = GetItem(slot)) total.Add(item->GetStats());
    }
    // The hero's own stats come on top of the items, which have already applied their levels.
    total.Add(Core::GameData->GetSkin(Core::Player->CurrentSkin()).GetStats());
    return total;
}

// Gives the item a fresh instance id and returns the stored copy with it; callers need that copy
// to equip the item. If the counter is at 5 while an item 6 exists, the new item gets 7.
PlayerEquipmentItem PlayerEquipment::AddItem(PlayerEquipmentItem item) {
    // A stored counter may lag behind the stored items.
    do item.i = ++n;
    while (GetItemIndex(item.i) >= 0);
    d.Edit().push_back(item);
    MarkChanged();
    const EquipmentSettings& table = Core::GameData->Equip;
    // The default weapon and armor are added without news.
    const bool isDefault = (item.t == ItemType::w && item.c == table.defaultWeaponId) || (item.t == ItemType::a && item.c == table.defaultArmor.id);
    if (!isDefault) ProfileNews::onNotableItem.Raise(item);
    return item;
}

PlayerEquipmentItem PlayerEquipment::AddItem(const EquipItemData& data) { return AddItem(PlayerEquipmentItem{data.type, data.id}); }

PlayerEquipmentItem PlayerEquipment::AddWeapon(int weaponId) { return AddItem(PlayerEquipmentItem{ItemType::w, weaponId}); }

void PlayerEquipment::RemoveItem(const PlayerEquipmentItem& item) {
    // Only the list is changed; a slot keeps the id of the removed item. For the weapon and the
    // armor, CheckCurrentEquip then picks a replacement.
    if (const int index = GetItemIndex(item.i); index >= 0) d.Edit().erase(d.Edit().begin() + index);
    MarkChanged();
}

bool PlayerEquipment::SwapItems(const PlayerEquipmentItem& item1, const PlayerEquipmentItem& item2) {
    const int first = GetItemIndex(item1.i);
    const int second = GetItemIndex(item2.i);
    if (first < 0 || second < 0) return false;
    // The ids move along with the items, so worn items stay worn.
    std::swap(d.Edit()[size_t(first)], d.Edit()[size_t(second)]);
    MarkChanged();
    return true;
}

bool PlayerEquipment::AddItemUpgradePoints(int instanceId, int points) {
    const int index = GetItemIndex(instanceId);
    if (index < 0) return false;
    AddCapped(d.Edit()[size_t(index)].p, points);
    MarkChanged();
    return true;
}

// The slot matters only for rings, as a weapon and an armor have one place each.
void PlayerEquipment::EquipItem(const PlayerEquipmentItem& item, Slot slotType) {
    if (item.t == ItemType::w) w = item.i;
    if (item.t == ItemType::a) a = item.i;
    if (item.t == ItemType::r) {
        const auto first = GetItem(r1);
        const auto second = GetItem(r2);
        // A ring slot that is named is used as asked. Otherwise, with two rings worn, the one of
        // lower quality gives way, and on a tie the first.
        if (slotType == Slot::ring1 || slotType == Slot::ring2) {
            (slotType == Slot::ring1 ? r1 : r2) = item.i;
        } else if (first && second) {
            (second->GetQuality() < first->GetQuality() ? r2 : r1) = item.i;
        }
    }
    MarkChanged();
}

// Renumbers the items 1, 2, 3 and so on in list order, and moves the slots along. Items 3, 7 and 9
// with 7 in the weapon slot become 1, 2 and 3 with 2 in the slot. The counter ends at 5, so the
// next item gets 6.
void PlayerEquipment::OptimizeIds() {
    constexpr int kSpareIds = 2;
    int expected = 0;
    // Relies on going through the list in order, as expected grows with each item. Ids already in
    // sequence leave everything as it is.
    if (std::ranges::all_of(itemsData(), [&](const PlayerEquipmentItem& item) { return item.i == ++expected; })) return;

    // A slot whose item is gone is emptied, or the renumbering could put any other item into it.
    for (int* slot : {&w, &r1, &r2, &a}) *slot = GetItemIndex(*slot) + 1;
    // Two slots with the same ring would count it twice, so the second is emptied.
    if (r2 == r1) r2 = 0;
    n = 0;
    for (PlayerEquipmentItem& item : d.Edit()) item.i = ++n;
    n += kSpareIds;
    MarkChanged();
}

void PlayerEquipment::CheckCurrentEquip() {
    const EquipmentSettings& table = Core::GameData->Equip;
    // Must come before the line below, which reads the weapon slot without checking that it holds
    // an item.
    FillSlot(w, ItemType::w, table.defaultWeaponId);
    Core::WeaponsData->GetWeapon(GetItem(w)->c);  // reports a weapon that the table lacks
    FillSlot(a, ItemType::a, table.defaultArmor.id);
}

void PlayerEquipment::FillSlot(int& slot, ItemType type, int defaultId) {
    // An item of the wrong type does not count, so such a slot is filled anew.
    if (const auto worn = GetItem(slot); worn && worn->t == type) return;
    const PlayerEquipmentItem* owned = FindBy(itemsData(), &PlayerEquipmentItem::t, type);
    // Takes the first owned item of the type in list order and adds the default one only if there
    // is none.
    slot = owned ? owned->i : AddItem(PlayerEquipmentItem{type, defaultId}).i;
}

}  // namespace ferro
