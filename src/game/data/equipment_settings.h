#pragma once

#include "game/core/utils.h"
#include "game/data/economy.h"
#include "game/data/stats_container.h"

namespace ferro {

// How upgrade points turn into item levels, and what an item gives back in the forge.
class EquipUpgradeData {
public:
    // Points per level.
    static int getPointsToUpgrade(Quality q);
    // Points for an item of level 0.
    static int getPointsFromDestroy(Quality q);

    // The points at which an item reaches `level`.
    static int getPointToUpgrade(Quality q, int level) { return level * getPointsToUpgrade(q); }
    // The points still missing to the highest level.
    static int getPointToUpgradeForMaxLevel(Quality q, int points);
    static int getLevelFromUpgradePoints(Quality q, int points);
    static int getPointFromDestroy(Quality q, int points);
};

// One ring or armor.
struct EquipItemData final : IWeighted {
    int id = 0;
    PlayerEquipmentItemType type = PlayerEquipmentItemType::NONE;
    Quality quality = Quality::q1;
    std::string icon, bg;
    std::string title;
    int weight = 0;
    StatsContainer bonusStats;

    void Load(Fields& f);

    int GetWeight() const override { return weight; }
    // A localization key.
    std::string itemName() const;
};

// The table of rings and armor, and how statistics grow with levels.
struct EquipmentSettings {
    int defaultWeaponId = 0;
    EquipItemData defaultArmor;
    int maxEquipLevel = 9;
    std::vector<EquipItemData> items;
    float UpgradeBonus = 1.2f;
    float UpgradeDamping = 0.99f;
    float SkinUpgradeBonus = 1.05f;

    void Load(Fields& f);

    // These give null when there is none.
    const EquipItemData* GetItem(int id, PlayerEquipmentItemType type) const;
    const EquipItemData* GetRandomItemByQuality(PlayerEquipmentItemType type, Quality quality) const;
};

}  // namespace ferro
