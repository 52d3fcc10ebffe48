#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "game/data/economy.h"
#include "game/profile/stored_value.h"
#include "game/progression/quests_progress.h"
#include "game/progression/skins_upgrades.h"
#include "game/progression/spell_book.h"

namespace ferro {

// What the player has bought, played and opened.
struct PlayerStats {
    Lazy<std::vector<std::string>> purchasedProducts;  // by the store's ids
    int64_t GamesPlayed = 0;
    int64_t Chest1Opened = 0;
    int64_t Chest2Opened = 0;

    // Takes the store's id.
    void AddPurchasedProduct(const std::string& id);
    // Takes the game's own id.
    bool IsProductPurchased(std::string_view id) const;
    void AddOpenedChest(MoneyType keyType);
};

// When the player last took what is given for free. Times are ticks of the time manager's server time.
struct PlayerTimers {
    int64_t freeGeneralCasePickup = 0;
    int numberOfGeneralCasePickups = 0;
    int64_t freeHardPickup = 0;
    int numberOfHardPickups = 0;
    int64_t freeSoftPickup = 0;
    int numberOfSoftPickups = 0;
    int64_t lastDailyRewardDay = 0;  // a day id
    int dailyRewardsTaken = 0;

    void OnDailyRewardTaken(DateTime time);
    // The next day's reward, taken early for an ad.
    void OnSecondDailyRewardTaken();
    bool IsDailyRewardTakenToday(DateTime time) const;
    // Only on a day after the last one, so that a clock set back gives nothing.
    bool IsDailyRewardDue(DateTime time) const;
};

// All of the player's progress but the name and the equipment. Whoever writes a field marks the change with
// PlayerData::CallOnChanged. profile_json.cpp has the names that they are stored under.
struct PlayerBalance {
    static constexpr int kStartingHero = 1;

    int64_t version = 0;
    int64_t SoftMoney = 0;
    int64_t HardMoney = 0;
    int64_t PortalCrystals = 0;
    int64_t RewardAds = 0;
    int64_t Key1 = 0;
    int64_t Key2 = 0;
    int Level = 0;  // from 0; screens add 1
    int Exp = 0;    // inside the level

    bool NoAds = false;
    bool NoAds2 = false;  // any purchase but a revive; it stops interstitials too
    bool VipActive = false;
    int Instagram = 0;  // 1 once the follow reward is paid
    bool DeveloperMessageRecieved = false;

    int64_t MinerStart = 0;  // UTC ticks
    int64_t MinerLastClaim = 0;
    int64_t MinerTotalCollected = 0;
    int TrophyRoadLastFreeRewardTaken = 0;
    int TrophyRoadLastVipRewardTaken = 0;

    int currentLeague = 0;
    Lazy<std::vector<int>> completeAranas;  // of the current league
    int chosenSkin = 0;

    Lazy<std::vector<int>> ownedSkins;
    Lazy<PlayerTimers> timers;
    Lazy<PlayerStats> stats;
    Lazy<ferro::QuestsProgress> quests;
    Lazy<ferro::SpellBook> spellBook;
    Lazy<ferro::SkinsUpgrades> skinsUpgrades;

    // The game has no use for these, but stored profiles keep them.
    Lazy<std::string> vv;
    int m = 0;

    // The ids of the owned heroes.
    std::vector<int>& Skins();
    int CurrentSkin();
    PlayerTimers& Timers() { return timers.Edit(); }
    PlayerStats& Stats() { return stats.Edit(); }
    ferro::QuestsProgress& QuestsProgress();
    ferro::SpellBook& SpellBook() { return spellBook.Edit(); }
    ferro::SkinsUpgrades& SkinsUpgrades() { return skinsUpgrades.Edit(); }

    // Energy is switched off and has no storage: it reads 0 and ignores writes.
    int Energy() const { return 0; }
    void SetEnergy(int) {}
    int64_t LastEnergyRestoreTime() const { return 0; }
    void SetLastEnergyRestoreTime(int64_t) {}
};

}  // namespace ferro
