/*
 * Turns upgrade points into item levels and forge returns, and reads and searches the table of
 * rings and armor. Both point tables are chosen by quality, and the results are capped by the
 * highest level held in Core::GameData, which counts as 0 while that object is absent. Items are
 * keyed by id and type together, so a ring and an armor may share an id.
 */
#include "game/data/equipment_settings.h"

#include "game/core/core.h"
#include "game/data/game_data.h"
#include "game/data/table_tools.h"

namespace ferro {
namespace {

// A quality outside the table gives 1, never 0, because getLevelFromUpgradePoints divides by the
// result.
int ByQuality(const std::array<int, kQualityCount>& table, Quality q) { return size_t(q) < table.size() ? table[size_t(q)] : 1; }

int MaxLevel() { return Core::GameData ? Core::GameData->Equip.maxEquipLevel : 0; }

std::pair<int, PlayerEquipmentItemType> KeyOf(const EquipItemData& item) { return {item.id, item.type}; }

}  // namespace

int EquipUpgradeData::getPointsToUpgrade(Quality q) { return ByQuality({12, 25, 50, 100, 200}, q); }

int EquipUpgradeData::getPointsFromDestroy(Quality q) { return ByQuality({10, 20, 40, 80, 160}, q); }

int EquipUpgradeData::getPointToUpgradeForMaxLevel(Quality q, int points) { return getPointToUpgrade(q, MaxLevel()) - points; }

// Whole levels only: 60 points at q2 give 60 / 25 = 2.
int EquipUpgradeData::getLevelFromUpgradePoints(Quality q, int points) { return std::clamp(points / getPointsToUpgrade(q), 0, MaxLevel()); }

// One share per level plus one for level 0: at q2, 60 points are level 2 and return 20 * 3 = 60.
int EquipUpgradeData::getPointFromDestroy(Quality q, int points) { return getPointsFromDestroy(q) * (getLevelFromUpgradePoints(q, points) + 1); }

void EquipItemData::Load(Fields& f) {
    f.Require("id", id);
    f.Require("type", type);
    f.Require("quality", quality);
    f.Require("icon", icon);
    f("bg", bg);
    f("title", title);
    f("weight", weight);
    f("bonusStats", bonusStats);
}

std::string EquipItemData::itemName() const {
    using enum PlayerEquipmentItemType;
    return fmt::format("equip_{}_name_{}", type == r ? "ring" : type == a ? "armor" : "item", id);
}

void EquipmentSettings::Load(Fields& f) {
    ReadUnique(f, "items", items, KeyOf);
    f.Require("defaultWeaponId", defaultWeaponId);
    const Json& armorId = f.Need("defaultArmor");
    // The items must be read by now, since the id is resolved among them.
    const EquipItemData* armor = GetItem(ReadAs<int>(armorId), PlayerEquipmentItemType::a);
    if (!armor) armorId.Fail("there is no such armor");
    defaultArmor = *armor;
    f("maxEquipLevel", maxEquipLevel);
    f("UpgradeBonus", UpgradeBonus);
    f("UpgradeDamping", UpgradeDamping);
    f("SkinUpgradeBonus", SkinUpgradeBonus);
}

const EquipItemData* EquipmentSettings::GetItem(int id, PlayerEquipmentItemType type) const { return FindBy(items, KeyOf, std::pair(id, type)); }

const EquipItemData* EquipmentSettings::GetRandomItemByQuality(PlayerEquipmentItemType type, Quality quality) const {
    return PickWhere(items, [=](const EquipItemData& item) { return item.type == type && item.quality == quality; });
}

}  // namespace ferro
