/*
 * Keeps two ads loaded, shows them on request and reacts to the ad network's events. Init
 * subscribes and starts the network, StartAdsLoading requests the first ads, and after that each
 * closed or failed ad leads to the next load. A rewarded ad's callbacks and analytics details are
 * stored when it is shown and used by the events that follow, so they belong to one ad at a time.
 * PeriodicAds sits on top and limits how often an interstitial may interrupt the player.
 */
#include "game/monetization/ads_manager.h"

#include "engine/base/log.h"
#include "engine/os/app.h"
#include "engine/scene/clock.h"
#include "game/audio/audio_manager.h"
#include "game/core/core.h"
#include "game/profile/player_data.h"
#include "game/services/analytics.h"
#include "game/services/service_settings.h"
#include "platform/services.h"

namespace ferro {
namespace {

constexpr const char* kInterstitialSource = "instertial";
constexpr float kRetrySeconds = 3;

}  // namespace

void AdsManager::Init() {
    const ServiceSettings settings = ServiceSettings::FromAssets();
    interstitial = {AdFormat::Interstitial, settings.interstitialUnitId};
    rewarded = {AdFormat::Rewarded, settings.rewardedUnitId};
    // Both subscriptions are made before Initialize, so that no event it causes is missed.
    Services::ads->onInitialized.Subscribe(this, [this](ConsentState consent) {
        gdprStatus = consent;
        initialized = true;
        Log::Info("the ad network is initialised");
    });
    Services::ads->onAdEvent.Subscribe(this, [this](const AdEvent& event) {
        // Events that arrive before initialisation are dropped.
        if (initialized) event.unit.format == AdFormat::Rewarded ? OnRewardedEvent(event) : OnInterstitialEvent(event);
    });
    Services::ads->Initialize(settings.adsKey);
}

void AdsManager::StartAdsLoading() {
    Services::ads->SetHasUserConsent(true);
    LoadAfter(1, interstitial);
    LoadAfter(1, rewarded);
}

void AdsManager::LoadAfter(float seconds, const AdUnit& unit) {
    // The unit is copied into the delayed call, which therefore does not depend on the caller's
    // reference.
    Core::WaitBefore(seconds, [unit] { Services::ads->Load(unit); });
}

bool AdsManager::IsVideoReady(AdsPlacement placement) const {
    // Only periodic asks about the interstitial; every other placement means the rewarded ad.
    return initialized && Services::ads->IsReady(placement == AdsPlacement::periodic ? interstitial : rewarded);
}

void AdsManager::ShowRewarded(std::function<void()> callback, std::function<void()> dissmisedCallback,
                              AdsPlacement placement, std::string objectId, std::function<void()> onNotShown) {
    // Checks the rewarded unit whatever the placement, which serves analytics only. When no ad is
    // ready it returns before storing anything, so the callbacks of an earlier ad stay in place.
    if (!IsVideoReady(AdsPlacement::rewarded)) {
        if (onNotShown) onNotShown();
        return;
    }
    Log::Info("showing a rewarded ad for {}", objectId);
    shownPlacement = placement;
    shownFor = std::move(objectId);
    rewardCallback = std::move(callback);
    rewardDissmisedCallback = std::move(dissmisedCallback);
    rewardNotShownCallback = std::move(onNotShown);
    // Sound comes back on when the ad is hidden or fails to display.
    Core::Audio->Mute();
    Services::ads->Show(rewarded);
}

void AdsManager::ShowInterstitial() {
    // The event is raised even when there is nothing to show, so a caller waiting for it can go
    // on.
    if (!IsVideoReady(AdsPlacement::periodic)) return onInterstialCanceled.Raise();
    Core::Audio->Mute();
    Services::ads->Show(interstitial);
}

void AdsManager::OnInterstitialEvent(const AdEvent& event) {
    switch (event.kind) {
        // Each failed load schedules another, so attempts go on every few seconds until one
        // succeeds.
        case AdEvent::Kind::LoadFailed: return LoadAfter(kRetrySeconds, interstitial);
        case AdEvent::Kind::Displayed:
            return Analytics::SendVideoAdsStartWatching(kInterstitialSource, AdsPlacement::periodic, true);
        case AdEvent::Kind::Hidden:
            Core::TrackAdWatched();
            Analytics::SendVideoAdsWatched(kInterstitialSource, AdsPlacement::periodic);
            // A closed ad needs the same ending as a failed one: sound on, next ad loading,
            // listeners told. Only the closed one is counted as watched.
            [[fallthrough]];
        case AdEvent::Kind::DisplayFailed:
            Core::Audio->Unmute();
            Services::ads->Load(interstitial);
            return onInterstialCanceled.Raise();
        default: return;
    }
}

void AdsManager::OnRewardedEvent(const AdEvent& event) {
    constexpr float kRewardDelay = 0.25f;
    Log::Info("rewarded ad {}: {}", event.unit.id, EnumName(event.kind));
    switch (event.kind) {
        case AdEvent::Kind::Loaded: ConnectionState = 1; return;
        case AdEvent::Kind::LoadFailed:
            // Other load errors leave ConnectionState as it was.
            if (event.errorCode == AdEvent::kNoNetwork) ConnectionState = 0;
            return LoadAfter(kRetrySeconds, rewarded);
        case AdEvent::Kind::Displayed:
            // The ad is on screen, so the fallback for one that was never shown must not run any
            // more.
            rewardNotShownCallback = nullptr;
            return Analytics::SendVideoAdsStartWatching(shownFor, shownPlacement, true);
        case AdEvent::Kind::DisplayFailed:
            Core::Audio->Unmute();
            Services::ads->Load(rewarded);
            // Emptied before the call, so the callback runs once and may itself ask for another ad
            // and store a new fallback.
            if (const auto notShown = std::exchange(rewardNotShownCallback, nullptr)) notShown();
            return;
        case AdEvent::Kind::Rewarded:
            LastRewardedAdsShownTime = Clock::Now();
            // The callback is taken now: another ad may be asked for before it runs.
            return Core::WaitBefore(kRewardDelay, [reward = rewardCallback] {
                if (reward) reward();
                // Paid for each reward, even when the caller passed no callback.
                Core::Player->AddMoney(MoneyType::RewardAds, 1, "ads", "rew");
            });
        case AdEvent::Kind::Hidden:
            Core::TrackAdWatched();
            Core::Audio->Unmute();
            Services::ads->Load(rewarded);
            // A local copy is called, because the callback may start another ad and so replace the
            // member while it is running.
            if (const auto dismissed = rewardDissmisedCallback) dismissed();
            return Analytics::SendVideoAdsWatched(shownFor, shownPlacement);
    }
}

// A loaded ad goes stale during a long pause.
void AdsManager::OnAppPause(bool paused) {
    constexpr double kStaleSeconds = 120;
    if (!initialized) return;
    Log::Info("ads paused: {}", paused ? "True" : "False");
    if (paused) {
        // Wall-clock time is compared, so the whole pause counts. After 150 seconds the rewarded
        // ad is loaded again, after 90 it is not; the interstitial is left alone.
        pauseTime = WallClock::UtcNow();
    } else if (WallClock::UtcNow().SecondsSince(pauseTime) > kStaleSeconds) {
        LoadAfter(1, rewarded);
    }
}

// The refusals come first and leave lastAdsTime untouched, so they do not postpone the next try.
// Level 0 and either ad-free flag rule an ad out, as does a reward within the last ten seconds.
bool PeriodicAds::Trigger() {
    constexpr double kSecondsAfterReward = 10;
    constexpr double kSecondsBetweenTries = 60;
    constexpr float kShowDelay = 0.1f;
    const PlayerBalance& balance = Core::Player->Balance();
    if (balance.NoAds || balance.NoAds2 || balance.Level == 0) return false;
    if (Clock::Now() - Core::Ads->LastRewardedAdsShownTime < kSecondsAfterReward) return false;
    // A try at 100 blocks others until 160. As lastAdsTime starts at 0, the first try has to wait
    // until the game clock reaches 60.
    if (Clock::Now() - lastAdsTime < kSecondsBetweenTries) return false;

    const bool ready = Core::Ads->IsVideoReady(AdsPlacement::periodic);
    Analytics::SendVideoAdsRequest(ready, kInterstitialSource, AdsPlacement::periodic);
    if (ready) {
        // ShowInterstitial checks again after the delay and raises onInterstialCanceled if the ad
        // is no longer ready, so the promise made by returning true holds.
        Core::WaitBefore(kShowDelay, [] { Core::Ads->ShowInterstitial(); });
    } else {
        Analytics::SendVideoAdsStartWatching(kInterstitialSource, AdsPlacement::periodic, false);
    }
    // Set whether or not an ad was ready, so a try without one also starts the full wait.
    lastAdsTime = Clock::Now();
    return ready;
}

}  // namespace ferro
