#pragma once

#include "engine/scene/routine.h"
#include "game/data/bot_tables.h"
#include "game/data/equipment_settings.h"
#include "game/data/quests_data.h"
#include "game/data/skin_data.h"
#include "game/data/spells_data.h"
#include "game/data/store_data.h"
#include "game/data/worlds_data.h"

namespace ferro {

// What a run pays in experience and coins.
struct GameRewardData {
    float expToSoftFactor = 0;
    int baseExpReward = 0;
    float killsFactor = 0;
    float levelFactor = 0;
    float timeFactor = 0;

    void Load(Fields& f);
};

struct LevelsData {
    std::vector<int> expForLevel;

    void Load(Fields& f);

    // The experience that takes a player from `level` - 1 to `level`.
    int GetExpForLevel(int level) const;
};

struct GameplayData {
    int battleRoyaleModeUnlockLevel = 0;

    void Load(Fields& f);
};

// The prices of chests, and the free currency buttons: each pays `Number` times, `Period` seconds apart, and then
// rests for `BigPeriod` seconds.
struct CaseSettings {
    Reward advSoftReawrd, advHardReward;
    Price key1HardPrice, key2HardPrice;
    double advSoftPeriod = 0, advSoftBigPeriod = 0;
    double advHardPeriod = 0, advHardBigPeriod = 0;
    int advSoftNumber = 0, advHardNumber = 0;

    void Load(Fields& f);

    const Price& GetChestPriceByKey(MoneyType key) const { return key == MoneyType::Key2 ? key2HardPrice : key1HardPrice; }
};

// One reward per arena on each track.
struct TrophyRoadData {
    std::vector<Reward> freeRewards, vipRewards;

    void Load(Fields& f);

    void CheckRewardsNumber(const WorldsData& worlds) const;
};

// The game's design tables, and the hero portal's rolls. Records point at each other, so it stays where it is made.
class GameData {
public:
    enum class SkinPickType { All, Owned, NotOwned };

    std::vector<SkinData> Skins;
    GameRewardData GameReward;
    GameplayData Gameplay;
    ferro::CaseSettings CaseSettings;
    std::vector<Reward> DailyBonusRewards;
    Reward InstagramReward;
    WorldsData Worlds;
    EquipmentSettings Equip;
    TrophyRoadData TrophyRoad;
    SpellsData Spells;
    std::vector<Reward> FirstSkinPortalRewards;
    // These are loaded by Init.
    LevelsData Levels;
    ferro::AppStoreData AppStoreData;
    ferro::BotNames BotNames;
    ferro::DailyQuestsData DailyQuestsData;
    PerksData Perks;

    GameData() = default;
    GameData(const GameData&) = delete;

    void Load(Fields& f);
    // Loads the remaining tables, one a frame, links them and makes their pools.
    Routine Init();
    // The first part of Init, which needs no scene.
    std::vector<std::function<void()>> LoadingSteps();

    // An unknown id logs an error and gives a blank record.
    const SkinData& GetSkin(int id) const;
    const std::string& GetIconBySkin(int id) const { return GetSkin(id).icon; }
    // These give null when there is none.
    const DailyQuestData* GetDailyQuest(int id) const;
    const AppStoreProduct* GetAppStoreProductById(std::string_view id) const;
    const AppStoreProduct* GetAppStoreProductByPlatformId(std::string_view platformId) const;
    const SkinData* GetRandomSkinByQuality(Quality quality, SkinPickType pickType) const;

    // One card of the hero portal; none only for a player who owns no hero.
    std::optional<Reward> GetPortalReward(bool forceNewHero) const;

private:
    void NameInAppHeroes();
    const SkinData* RollSkin(const std::array<int, kQualityCount>& weights, int direction, SkinPickType pickType) const;
};

}  // namespace ferro
