/*
 * Draws random equipment to match a bot's skill. The skill selects a budget, GradesFor spreads it
 * in equal steps over the slots, and Draw picks an item for each grade and adds up the stats. A
 * pick that finds nothing adds nothing, and the weapon or hero id then keeps its default.
 */
#include "game/bots/bot_equipment.h"

#include "game/core/core.h"
#include "game/data/bot_tables.h"
#include "game/data/game_data.h"
#include "game/data/weapons_data.h"

namespace ferro {
namespace {

// From the lowest skill up.
constexpr std::array itemsSumBySkillLevel{60, 140, 240, 300, 360, 400, 440, 480, 520, 560, 600, 700, 800};
constexpr int kStepCost = 20;
constexpr int kUpgradedLevel = 2;

// The item is taken by value, so levelling it does not alter the shared game data.
void AddLevelled(StatsContainer& total, StatsContainer item, int level) {
    item.ApplyLevel(level);
    total.Add(item);
}

}  // namespace

std::array<BotEquipment::Grade, BotEquipment::kSlots> BotEquipment::GradesFor(int skillLevel) {
    std::array<Grade, kSlots> grades;
    // Skills count from kLowestSkill, and at() throws for one outside the table.
    const int steps = itemsSumBySkillLevel.at(size_t(skillLevel - ArenaBot::kLowestSkill)) / kStepCost;
    for (int step = 0; step < steps; ++step) {
        const int round = step / kSlots;
        // Later rounds overwrite earlier ones, alternating between a higher level and the next
        // quality. A budget of 140 gives 7 steps: the first three slots reach round 1, the lowest
        // quality at level 2, while the fourth stays at level 0.
        grades[size_t(step % kSlots)] = {Quality(std::min(round / 2, kQualityCount - 1)), round % 2 * kUpgradedLevel};
    }
    return grades;
}

BotEquipment BotEquipment::Draw(int skillLevel) {
    const GameData& data = *Core::GameData;
    const auto [armorGrade, weaponGrade, heroGrade, ringGrade] = GradesFor(skillLevel);
    BotEquipment drawn;

    // The smallest budget still fills every slot but the ring's.
    const EquipItemData* armor =
        armorGrade.quality == Quality::q1
            ? &data.Equip.defaultArmor
            : data.Equip.GetRandomItemByQuality(PlayerEquipmentItemType::a, *armorGrade.quality);
    if (armor) AddLevelled(drawn.stats, armor->bonusStats, armorGrade.level);
    if (const WeaponData* weapon = Core::WeaponsData->GetRandomWeaponByQuality(*weaponGrade.quality)) {
        AddLevelled(drawn.stats, weapon->bonusStats, weaponGrade.level);
        drawn.weaponId = weapon->id;
    }
    if (const SkinData* hero = data.GetRandomSkinByQuality(*heroGrade.quality, GameData::SkinPickType::All)) {
        drawn.stats.AddSkinPerks(hero->perks);
        drawn.stats.Add(hero->GetStats());
        drawn.skinId = hero->id;
    }
    if (ringGrade.quality) {
        const EquipItemData* ring = data.Equip.GetRandomItemByQuality(PlayerEquipmentItemType::r, *ringGrade.quality);
        if (ring) AddLevelled(drawn.stats, ring->bonusStats, ringGrade.level);
    }
    return drawn;
}

}  // namespace ferro
