/*
 * Holds a character's starting numbers, some of which setStats replaces with those of its
 * equipment.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "game/data/stats_container.h"

namespace ferro {

// A character's base statistics, before any perk.
struct CharConfig {
    // Restores the defaults below and empties the perks too.
    void SetBaseValues() { *this = {}; }
    // Replaces values rather than adding to them. Bullet, critical, punch and healing values stay
    // as they were, so SetBaseValues must come first if those are to be reset.
    void setStats(const StatsContainer& stats) {
        baseHealth = stats.health;
        moveSpeed = stats.moveSpeed;
        shotsPerSecond = stats.shotsPerSecond;
        baseDamage = stats.damage;
        perks = stats.perks;
    }

    int64_t baseHealth = 100;
    float shotsPerSecond = 1;
    int64_t baseDamage = 100;
    float moveSpeed = 4;
    float bulletSpeed = 6.5f;
    float bulletDistance = 10;
    float critChance = 0.1f;
    float critFactor = 1.5f;
    int punchDamage = 0;
    int healFromBottle = 100;
    std::vector<EquipPerk> perks;
};

}  // namespace ferro
