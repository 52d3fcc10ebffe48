#pragma once

#include <array>
#include <map>

#include "game/data/perks_data.h"

namespace ferro {

// One behaviour of a spell's projectile. What the values mean depends on the perk; Data/Spells.json lists them.
struct SpellPerk {
    PerkType perk = PerkType::None;
    float value = 0;
    float value2 = 0;
    float value3 = 0;

    void Load(Fields& f);
};

// What a fighter throws while holding one combination of elements.
struct SpellData {
    std::string stringId;
    std::string title, description;  // localization keys
    bool x4RandomOffset = false;     // bots aim it worse
    bool isPreinited = false;
    std::string icon, iconSquare;
    float radgollPower = 100;
    float bulletSpeed = 0;
    std::vector<PerkType> elements;  // in the order of the elements' ids
    std::vector<SpellPerk> perks;
    std::string projectile;
    std::string childSpellId;
    const SpellData* childSpell = nullptr;  // what the projectile breaks into

    void Load(Fields& f);

    // Null when the spell does not carry the perk.
    const SpellPerk* GetPerkData(PerkType type) const;
    const std::string& GetProjectileName() const { return projectile; }
};

// Every spell, and the lookup of a fighter's spell by its elements.
class SpellsData {
public:
    static constexpr size_t kMaxElements = 3;

    std::vector<SpellData> all;
    const SpellData* baseSpell = nullptr;

    void Load(Fields& f);
    void Init(const PerksData& perks);

    // `charElements` is sorted by id. Null for a combination that has no spell.
    const SpellData* Get(std::span<const ElementData* const> charElements) const;
    const SpellData* Find(std::string_view stringId) const;

private:
    using Combination = std::array<PerkType, kMaxElements>;  // filled up with None

    std::string baseSpellId;
    std::map<Combination, const SpellData*> byElements;
};

}  // namespace ferro
