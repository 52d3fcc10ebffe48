#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "game/combat/character/char_config.h"
#include "game/data/perks_data.h"

namespace ferro {

class Character;

// A character's progress in battle: health, level, perks and elements. It is never saved, but the player's is carried
// from arena to arena.
class PerksProgress {
public:
    explicit PerksProgress(CharConfig charConfig);

    int GetPerkLevel(PerkType type) const { return progress[size_t(type)]; }
    bool Has(PerkType type) const { return GetPerkLevel(type) > 0; }
    // The perk's value at its present level, and the product of its values up to that level.
    float GetPerkValue(PerkType type) const;
    float GetPerkValueFactor(PerkType type) const;
    // The perk's present value as the player reads it; empty for a perk that has no number.
    std::string GetValueForUI(PerkType perk, const Character& forChar) const;
    // The elements that make the character's spell: the first three, by id.
    const std::vector<const ElementData*>& GetElements();

    void Upgrade(PerkType type, bool fromLevelUp);
    void AddRandomPerk();
    // Returns the levels gained. Bots, and hidden gains, take a random perk for each.
    int AddExp(int exp, const Character& owner, bool hidden);
    int targetExp() const;
    // Only ever raises the level, with a random perk for each step.
    void SetGameLevel(int level);
    // Keeps the share of health that is left.
    void updateMaxHealth();
    void CopyFrom(const PerksProgress& from);

    Event<PerkType, int, bool> onUpgraded;  // the perk, its new level, whether the player chose it

    int64_t id;  // the same through all arenas of a run
    int64_t health;
    int64_t maxHealth;
    int gameExp = 0;
    int gameLevel = 0;
    bool adsRespawnTaken = false;
    int hardRespawnsTaken = 0;
    float shotDelayWithPerk = 1;

private:
    void updateElemets();

    static inline int64_t nextId = 1;

    CharConfig charConfig;
    std::array<int, kPerkTypeCount> progress{};
    std::vector<const ElementData*> elements;
};

}  // namespace ferro
