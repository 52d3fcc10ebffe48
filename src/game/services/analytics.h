#pragma once

#include "engine/scene/component.h"
#include "game/data/economy.h"
#include "game/monetization/ads_placement.h"
#include "platform/analytics/analytics_sink.h"

namespace ferro {

// The one place where the game names its analytics events and their parameters. Enumerations that belong to other
// parts of the game are passed by name.
class Analytics : public Component {
public:
    using Text = std::string_view;

    static void LoginEvent();
    static void TutorialStepEvent(Text step);
    // `level` counts from 1.
    static void GetLevel(int level);

    static void GameLoaded(Text mode);
    static void GameFailed(int type);
    // These two add the player's hero, equipment and number of battles.
    static void GameStarted(Text gameMode, bool isOnline);
    static void GameFinished(Text gameMode, bool isOnline, int inGameLevel, int place, int kills, float duration);
    static void SendSkillUpgrade(Text skillName, Text gameMode, bool isOnline, int inGameLevel, int64_t battleCount);
    static void SendDeathEvent(int arenaId);
    static void SendArenaComplete(int arenaId, int worldId, int leagueId);

    static void AddMoney(MoneyType type, int64_t number, Text source);
    static void SoftCurrency(Text category, Text item_id, int64_t number);
    static void HardCurrency(Text category, Text item_id, int64_t number);
    static void UnlockSkin(int skinId, Text source, int playerLevel, int totalSkinsNumber);
    static void OpenChest(Text chestName, Text currency, int value, Text itemType, Text rewardItems);
    static void DailyBonusEvent(int rewardIndex);
    static void DailyBonusAdvEvent(int rewardIndex);
    static void FacebookShareEvent(Text postId, Text item);

    static void SendPaymentEvent(Text inapp_id, Text currency, double local_price, Text transaction_id);
    // `placement` says who asked for the ad.
    static void SendVideoAdsRequest(bool isReady, Text placement, AdsPlacement adsType);
    static void SendVideoAdsStartWatching(Text placement, AdsPlacement adsType, bool result);
    static void SendVideoAdsWatched(Text placement, AdsPlacement adsType);

private:
    static void sendEvent(Text name, EventParameters parameters, bool buffered = false);
};

}  // namespace ferro
