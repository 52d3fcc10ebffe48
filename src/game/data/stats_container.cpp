/*
 * Adds up the statistics of heroes and items, scales them by level and words them for display. Add
 * sums the numbers but just appends the perks, which GetTotalPerkLevel sums when asked. Both level
 * methods work out a factor and leave the rest to Scale, which starts from the values stored at
 * its first call. Damage or health added after that call is overwritten by the next scaling.
 */
#include "game/data/stats_container.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/assets/fields.h"
#include "game/core/core.h"
#include "game/data/game_data.h"

namespace ferro {

void EquipPerk::Load(Fields& f) {
    f.Require("perk", perk);
    f.Require("level", level);
}

void StatsContainer::Load(Fields& f) {
    f("damage", damage);
    f("shotsPerSecond", shotsPerSecond);
    f("health", health);
    f("moveSpeed", moveSpeed);
    f("perks", perks);
}

void StatsContainer::Add(const StatsContainer& other) {
    damage += other.damage;
    shotsPerSecond += other.shotsPerSecond;
    health += other.health;
    moveSpeed += other.moveSpeed;
    AddSkinPerks(other.perks);
}

void StatsContainer::AddSkinPerks(const std::vector<SkinPerk>& skinPerks) {
    perks.insert(perks.end(), skinPerks.begin(), skinPerks.end());
}

// A perk held at levels 1 and 2 gives 3; one that is not held gives 0.
EquipPerk StatsContainer::GetTotalPerkLevel(PerkType perkType) const {
    EquipPerk total{perkType, 0};
    for (const EquipPerk& held : perks) {
        if (held.perk == perkType) total.level += held.level;
    }
    return total;
}

void StatsContainer::ApplyLevel(int level) {
    constexpr int kMostDampedLevels = 7;
    const EquipmentSettings& equip = Core::GameData->Equip;
    // Level 3 gives (UpgradeBonus * UpgradeDamping^2)^3. Level 1 gives UpgradeBonus, so it already
    // scales. The damping stops changing from level 8 on.
    const float damping = std::pow(equip.UpgradeDamping, float(std::min(level - 1, kMostDampedLevels)));
    Scale(std::pow(equip.UpgradeBonus * damping, float(level)));
}

void StatsContainer::ApplySkinLevel(int level) {
    constexpr int kMostSteps = 50;
    // Level 1 gives a factor of 1, level 3 the bonus squared, and levels past 51 the same as 51.
    Scale(std::pow(Core::GameData->Equip.SkinUpgradeBonus, float(std::min(level - 1, kMostSteps))));
}

void StatsContainer::Scale(float factor) {
    // The base is taken at the first call alone: from 100, factor 2 and then factor 3 give 200 and
    // then 300, not 600.
    if (!std::exchange(multipleLevelApply, true)) {
        baseDamage = damage;
        baseHealth = health;
    }
    // The cast drops the fraction, so 15 at factor 1.5 becomes 22.
    damage = int64_t(factor * float(baseDamage));
    health = int64_t(factor * float(baseHealth));
}

std::vector<StatsContainer::Row> StatsContainer::Rows() const {
    const float rate = shotsPerSecond * 100;
    const float speed = moveSpeed * 100;
    std::vector<Row> rows;
    if (damage > 0) rows.push_back({"stats_damage", std::to_string(damage), float(damage), true});
    // Shown times 100, so 0.75 reads as 75. It is not upgradable because Scale leaves it alone, as
    // it does the move speed.
    if (rate > 0) rows.push_back({"stats_reload_speed", std::to_string(RoundToInt(rate)), rate, false});
    if (health > 0) rows.push_back({"stats_health", std::to_string(health), float(health), true});
    if (speed > 0) rows.push_back({"stats_move_speed", fmt::format("{:g}", speed), speed, false});
    return rows;
}

std::string StatsContainer::ToString() const {
    const std::string text = fmt::format("Stats: dmg-{}; sps-{:g}; health-{}; ms-{:g}", damage, shotsPerSecond, health, moveSpeed);
    return perks.empty() ? text : fmt::format("{}; perks-{}", text, perks.size());
}

}  // namespace ferro
