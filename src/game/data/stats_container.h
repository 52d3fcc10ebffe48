#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/perk_type.h"

namespace ferro {

class Fields;

// A perk that a hero or an item brings into battle.
struct EquipPerk {
    PerkType perk = PerkType::None;
    int level = 0;

    void Load(Fields& f);
};
using SkinPerk = EquipPerk;

// The statistics that heroes and items add up to make a fighter.
class StatsContainer {
public:
    // One line of an item's or a hero's description.
    struct Row {
        std::string name;  // a localization key
        std::string value;
        float number = 0;
        bool upgradable = false;
    };

    int64_t damage = 0;
    float shotsPerSecond = 0;
    int64_t health = 0;
    float moveSpeed = 0;
    std::vector<EquipPerk> perks;

    void Load(Fields& f);

    void Add(const StatsContainer& other);
    void AddSkinPerks(const std::vector<SkinPerk>& skinPerks);
    EquipPerk GetTotalPerkLevel(PerkType perkType) const;

    // These scale damage and health from what they were before the first call, so levels never compound.
    void ApplyLevel(int level);
    void ApplySkinLevel(int level);

    // The statistics above zero, in the order that screens show them.
    std::vector<Row> Rows() const;
    std::string ToString() const;

private:
    void Scale(float factor);

    bool multipleLevelApply = false;
    int64_t baseDamage = 0;
    int64_t baseHealth = 0;
};

}  // namespace ferro
