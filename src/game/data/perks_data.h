#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "game/core/utils.h"
#include "game/data/perk_type.h"

namespace ferro {

class Fields;

// One perk: how it is shown, its value at each level and how likely a level-up is to offer it.
struct PerkData final : IWeighted {
    int id = 0;
    PerkType type = PerkType::None;
    std::string icon, bg, iconSmall;
    std::string title;            // a localization key
    std::vector<float> upgrades;  // level-ups stop offering the perk at the level equal to its length
    int minLevel = 0;
    int weight = 0;
    bool availableInGame = false;
    float reloadTime = 0;

    void Load(Fields& f);

    std::string description() const { return "desc_" + title; }
    int GetWeight() const override { return weight; }
    // A level beyond the table keeps the last value.
    float ValueByUpgradeFloat(int upgradeIndex) const;
};
using ElementData = PerkData;

// The perk table, and the draw of a perk for a battle level-up.
class PerksData {
public:
    std::vector<PerkData> Perks;
    // These point into Perks once Init has run.
    std::vector<const ElementData*> Elements;
    std::vector<const PerkData*> GamePerks;
    const PerkData* DefaultPerk = nullptr;

    void Load(Fields& f);
    void Init();

    bool IsElement(PerkType type) const;
    // Init makes sure that every type but None has a record.
    const PerkData& GetPerk(PerkType type) const;
    const PerkData& GetPerk(int id) const;
    const ElementData& GetElement(PerkType type) const { return GetPerk(type); }
    const ElementData& GetElement(int i) const { return *Elements.at(size_t(i)); }

    // A perk that a fighter's battle progress can still take. One of `exceptPerks` (which may hold nulls) only
    // when nothing else is left.
    template <class Progress>
    const PerkData& GetRandomPerk(const Progress& progress, std::span<const PerkData* const> exceptPerks = {}) const {
        return Draw(progress.gameLevel, [&](PerkType type) { return progress.GetPerkLevel(type); }, exceptPerks);
    }

private:
    const PerkData& Draw(int gameLevel, const std::function<int(PerkType)>& levelOf, std::span<const PerkData* const> exceptPerks) const;

    std::vector<PerkType> elementsTypes;
    PerkType defaultType = PerkType::None;
    std::array<const PerkData*, kPerkTypeCount> byType{};
};

}  // namespace ferro
