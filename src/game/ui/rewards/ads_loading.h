#pragma once

#include <functional>

#include "game/monetization/ads_placement.h"
#include "game/ui/ui_base.h"

namespace ferro {

// The one door to rewarded ads. When none is ready it waits, as a popup, until one is or the player gives up.
class UIAdsLoading : public UIBase {
public:
    // The player gives up waiting.
    void Hide() override;

    // `onReward` runs if the ad is watched through, and `onDismiss` whenever it closes. Neither runs when the player
    // gives up waiting or the ad fails to show, which runs `onGiveUp`. A request that comes while the popup waits, or
    // on the heels of another, is not taken: none runs, and the answer is false, so that a caller that was about to
    // wait does not.
    bool ShowAds(AdsPlacement adsPlacement, std::string adsSource, std::function<void()> onReward,
                 std::function<void()> onDismiss = {}, std::function<void()> onGiveUp = {});

private:
    void OnFrame(float deltaTime) override;
    void PlayAd();

    std::string source;
    AdsPlacement placement = AdsPlacement::rewarded;
    std::function<void()> callback, dissmissCallback, giveUpCallback;
    double timeOfPrevRequest = 0;
    float checkPeriod = 0;
};

}  // namespace ferro
