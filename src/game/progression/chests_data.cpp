/*
 * Decides what a chest yields in two steps: a weighted roll gives a quality, then an item is
 * picked from the weapons and equipment of that quality. Init must run after both tables are
 * loaded and before items are drawn, because the second step reads the lists it builds.
 */
#include "game/progression/chests_data.h"

#include "game/core/core.h"
#include "game/data/game_data.h"
#include "game/data/table_tools.h"
#include "game/data/weapons_data.h"
#include "game/profile/player_data.h"

namespace ferro {
namespace {

Quality Roll(const ChestData* chest) { return chest ? WeightedRandomization::Choose(chest->chances)->q : Quality::q1; }

}  // namespace

void ChestDropTypeByQuality::Load(Fields& f) {
    f.Require("q", q);
    ReadPositive(f, "chance", chance);
}

void ChestData::Load(Fields& f) {
    f.Require("keyType", keyType);
    ReadFilled(f, "chances", chances);
}

void ChestsData::Load(Fields& f) {
    f.Require("chest2ForFirstGames", chest2ForFirstGames);
    f.Require("chests", chests);
    f.Require("chestsPreviews", chestsPreviews);
    f.Require("FirstRewardsForChest1", FirstRewardsForChest1);
    f.Require("simpleQuestReward", simpleQuestReward);
    f.Require("lastQuestReward", lastQuestReward);
}

void ChestsData::Init() {
    // Cleared so that a second call does not double the entries. The lists point into the tables,
    // whose entries must stay in place.
    itemsByQuality = {};
    for (const WeaponData& weapon : Core::WeaponsData->Weapons) itemsByQuality[size_t(weapon.quality)].push_back({.weapon = &weapon});
    for (const EquipItemData& item : Core::GameData->Equip.items) itemsByQuality[size_t(item.quality)].push_back({.equipItem = &item});
}

Quality ChestsData::GetRandomQualityForCase(MoneyType keyType) const {
    constexpr int kFirstChests = 5;
    const int64_t opened = Core::Player->Stats().Chest2Opened;
    if (keyType == MoneyType::Key2 && opened == 0) return Quality::q3;
    // Reached with 1 to 4 opened; from 5 on the regular chances apply.
    if (keyType == MoneyType::Key2 && opened < kFirstChests) return Roll(&chest2ForFirstGames);
    return Roll(FindBy(chests, &ChestData::keyType, keyType));
}

Quality ChestsData::GetRandomQualityForCasePreview(MoneyType keyType) const { return Roll(FindBy(chestsPreviews, &ChestData::keyType, keyType)); }

std::optional<EquipItemContainer> ChestsData::GetRandomItemByQuality(Quality q) const {
    // Steps down from the asked quality: with lists 3 and 2 empty, a request for 3 draws from 1.
    for (int index = int(q); index >= 0; --index) {
        if (const auto& items = itemsByQuality[size_t(index)]; !items.empty()) return Random::Pick(items);
    }
    return {};
}

}  // namespace ferro
