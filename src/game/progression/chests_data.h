#pragma once

#include "game/core/utils.h"
#include "game/profile/player_equipment.h"
#include "game/progression/reward.h"

namespace ferro {

struct EquipItemData;
struct WeaponData;

struct ChestDropTypeByQuality final : IWeighted {
    Quality q = Quality::q1;
    int chance = 0;

    void Load(Fields& f);

    int GetWeight() const override { return chance; }
};

struct ChestData {
    MoneyType keyType = MoneyType::Key1;
    std::vector<ChestDropTypeByQuality> chances;

    void Load(Fields& f);
};

// What comes out of a chest: one of the two is set.
struct EquipItemContainer {
    const WeaponData* weapon = nullptr;
    const EquipItemData* equipItem = nullptr;
};

// What chests hold.
class ChestsData {
public:
    ChestData chest2ForFirstGames;
    std::vector<ChestData> chests;
    std::vector<ChestData> chestsPreviews;  // for the items that spin past while one opens
    std::vector<PlayerEquipmentItem> FirstRewardsForChest1;
    Reward simpleQuestReward, lastQuestReward;

    void Load(Fields& f);
    // Sorts the weapon and equipment tables by quality.
    void Init();

    Quality GetRandomQualityForCase(MoneyType keyType) const;
    Quality GetRandomQualityForCasePreview(MoneyType keyType) const;
    // Falls back to lower qualities; none when they are all empty.
    std::optional<EquipItemContainer> GetRandomItemByQuality(Quality q) const;
    // The reward of the quests' i-th progress chest.
    const Reward& GetQuestRewardByI(int i) const { return i < 2 ? simpleQuestReward : lastQuestReward; }

private:
    std::array<std::vector<EquipItemContainer>, kQualityCount> itemsByQuality;
};

}  // namespace ferro
