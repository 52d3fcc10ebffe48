/*
 * Keeps the rules of the purchase list, the chest and daily reward counters, and the parts of the
 * balance that are filled in on first use. The stats and timers report their changes to
 * Core::Player themselves. The accessors at the end may fill in a default, and they do so without
 * marking a change.
 */
#include "game/profile/player_balance.h"

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "game/core/core.h"
#include "game/core/time_manager.h"
#include "game/data/game_data.h"
#include "game/profile/player_data.h"

namespace ferro {

void PlayerStats::AddPurchasedProduct(const std::string& id) {
    // A repeated purchase is listed once and marks no change.
    if (Contains(purchasedProducts.View(), id)) return;
    purchasedProducts.Edit().push_back(id);
    Core::Player->CallOnChanged(PlayerDataField::Balance);
}

bool PlayerStats::IsProductPurchased(std::string_view id) const {
    if (!purchasedProducts.Exists()) return false;
    // The list holds store ids, so the game's id is translated first. An unknown id counts as not
    // purchased.
    const AppStoreProduct* product = Core::GameData->GetAppStoreProductById(id);
    if (!product) Log::Warning("There is no product with id {}", id);
    return product && Contains(purchasedProducts.View(), product->androidId);
}

void PlayerStats::AddOpenedChest(MoneyType keyType) {
    if (keyType == MoneyType::Key1) AddCapped(Chest1Opened, 1);
    if (keyType == MoneyType::Key2) AddCapped(Chest2Opened, 1);
    Core::Player->CallOnChanged(PlayerDataField::Balance);
}

void PlayerTimers::OnDailyRewardTaken(DateTime time) {
    lastDailyRewardDay = TimeManager::GetDayId(time);
    // Does the counting and marks the change, which covers the day stored above as well.
    OnSecondDailyRewardTaken();
}

void PlayerTimers::OnSecondDailyRewardTaken() {
    AddCapped(dailyRewardsTaken, 1);
    Core::Player->CallOnChanged(PlayerDataField::Balance);
}

bool PlayerTimers::IsDailyRewardTakenToday(DateTime time) const { return lastDailyRewardDay == TimeManager::GetDayId(time); }

bool PlayerTimers::IsDailyRewardDue(DateTime time) const {
    // A day id starts with its year, and within a year the ids only grow.
    int64_t lastYear = lastDailyRewardDay;
    while (lastYear > 9999) lastYear /= 10;
    // A stored id of 2024123 is cut down to the year 2024. In 2025 the reward is due by the year
    // alone, in 2024 only for a larger id, and in 2023 not at all. A stored 0, for never taken, is
    // below any present year.
    return lastYear == time.Year() ? TimeManager::GetDayId(time) > lastDailyRewardDay : lastYear < time.Year();
}

// The starting hero is always owned, also when a stored list leaves it out.
std::vector<int>& PlayerBalance::Skins() {
    std::vector<int>& owned = ownedSkins.Edit();
    if (!Contains(owned, kStartingHero)) owned.insert(owned.begin(), kStartingHero);
    return owned;
}

int PlayerBalance::CurrentSkin() {
    // 0 stands for no choice yet.
    if (chosenSkin == 0) chosenSkin = kStartingHero;
    return chosenSkin;
}

QuestsProgress& PlayerBalance::QuestsProgress() {
    // Init runs only for a profile without quest progress, so existing progress is not started
    // over.
    if (!quests.Exists()) quests.Edit().Init();
    return quests.Edit();
}

}  // namespace ferro
