/*
 * Plays a rewarded ad at once if one is ready, and otherwise stays open and asks again about every
 * half second. The fields hold the one request being served, which ends when PlayAd hands it to
 * the ads manager or when the player hides the popup.
 */
#include "game/ui/rewards/ads_loading.h"

#include "engine/scene/clock.h"
#include "game/core/core.h"
#include "game/match/game_core.h"
#include "game/monetization/ads_manager.h"
#include "game/services/analytics.h"

namespace ferro {

FERRO_COMPONENT(UIAdsLoading);

void UIAdsLoading::Hide() {
    // Read before UIBase::Hide, after which Active no longer tells whether the popup was waiting.
    const bool gaveUp = Active && callback;
    if (gaveUp) Analytics::SendVideoAdsStartWatching(source, placement, false);
    UIBase::Hide();
    // The callback leaves its field before it runs, so a request it makes can store a new one.
    if (const auto onGiveUp = std::exchange(giveUpCallback, {}); gaveUp && onGiveUp) onGiveUp();
}

bool UIAdsLoading::ShowAds(AdsPlacement adsPlacement, std::string adsSource, std::function<void()> onReward,
                           std::function<void()> onDismiss, std::function<void()> onGiveUp) {
    constexpr double REQUEST_TIMEOUT = 0.5;
    if (Active || Clock::Now() - timeOfPrevRequest < REQUEST_TIMEOUT) return false;
    placement = adsPlacement;
    source = std::move(adsSource);
    callback = std::move(onReward);
    dissmissCallback = std::move(onDismiss);
    giveUpCallback = std::move(onGiveUp);
    timeOfPrevRequest = Clock::Now();

    const bool ready = Core::Ads->IsVideoReady(placement);
    Analytics::SendVideoAdsRequest(ready, source, placement);
    checkPeriod = 0;
    ready ? PlayAd() : Show();
    return true;
}

void UIAdsLoading::OnFrame(float deltaTime) {
    constexpr float kSecondsBetweenChecks = 0.5f;
    if ((checkPeriod += deltaTime) <= kSecondsBetweenChecks) return;
    checkPeriod = 0;
    if (!Core::Ads->IsVideoReady(placement)) return;
    // The override would report that the player gave up, so the base's Hide is called directly.
    UIBase::Hide();
    PlayAd();
}

void UIAdsLoading::PlayAd() {
    // The pause that this ad may cause must not count as leaving the match.
    if (source == "respawn_for_ads") GameCore::respawnAdsRequested = true;
    Core::Ads->ShowRewarded(callback, dissmissCallback, placement, source, std::exchange(giveUpCallback, {}));
}

}  // namespace ferro
