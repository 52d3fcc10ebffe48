#pragma once

#include <functional>

#include "engine/base/date_time.h"
#include "engine/scene/component.h"
#include "game/monetization/ads_placement.h"
#include "platform/ads/ad_network.h"

namespace ferro {

// Keeps an interstitial and a rewarded ad loaded, shows them, and turns what the ad network reports into the game's
// callbacks and analytics. Screens ask for rewarded ads through UIAdsLoading.
class AdsManager : public Component {
public:
    static constexpr int kConnectionUnknown = -1;

    // An interstitial is over: closed, failed, or never shown.
    Event<> onInterstialCanceled;
    int ConnectionState = kConnectionUnknown;  // then 1 after a rewarded ad has loaded, 0 without a network
    bool initialized = false;
    ConsentState gdprStatus = ConsentState::Unknown;
    double LastRewardedAdsShownTime = 0;  // game time of the last reward

    void Init();
    // Once consent is settled: passes it on, and loads both ads a second later.
    void StartAdsLoading();

    bool IsVideoReady(AdsPlacement placement) const;
    // `dissmisedCallback`, which may be empty, runs whenever the ad closes. `callback` runs shortly after the reward,
    // and so normally second. Neither runs when no ad is ready or the ad fails to show, which runs `onNotShown`
    // instead, so that a caller waiting for the ad can go on. `objectId` tells analytics who asked.
    void ShowRewarded(std::function<void()> callback, std::function<void()> dissmisedCallback, AdsPlacement placement,
                      std::string objectId, std::function<void()> onNotShown = {});
    void ShowInterstitial();

private:
    void OnAppPause(bool paused) override;

    void OnInterstitialEvent(const AdEvent& event);
    void OnRewardedEvent(const AdEvent& event);
    void LoadAfter(float seconds, const AdUnit& unit);

    AdUnit interstitial, rewarded;
    DateTime pauseTime;
    AdsPlacement shownPlacement = AdsPlacement::rewarded;
    std::string shownFor;
    std::function<void()> rewardCallback, rewardDissmisedCallback, rewardNotShownCallback;
};

// Decides when an interstitial is shown between games.
class PeriodicAds : public Component {
public:
    // True when one is about to be shown; AdsManager::onInterstialCanceled follows.
    bool Trigger();

private:
    double lastAdsTime = 0;
};

}  // namespace ferro
