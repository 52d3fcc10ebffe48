/*
 * Offers a dead player a revive and reports the decision once through a callback, apart from late
 * purchases. Show resets the state of the last offer and starts the countdown. The buttons, the ad
 * callbacks, the store's purchase event and the countdown in OnFrame all end in Answer. The
 * countdown stands still while an ad or a purchase is requested.
 */
#include "game/ui/hud/ui_life_for_ads.h"

#include "engine/scene/clock.h"
#include "game/match/game_core.h"
#include "game/monetization/app_store.h"
#include "game/ui/rewards/ads_loading.h"
#include "game/ui/screen_tools.h"

namespace ferro {

FERRO_COMPONENT(UILifeForAds);

void UILifeForAds::Load(ComponentFields& f) {
    UIBase::Load(f);
    f.Bind("timerField", timerField);
    f.Bind("timerFill", timerFill);
    f.Bind("priceField", priceField);
    f.Bind("portalCrystalsLostField", portalCrystalsLostField);
    f.Bind("adsBtn", adsBtn);
    f.Bind("hardBtn", hardBtn);
    f.Bind("closeBtn", closeBtn);
    f.Bind("inappBtn", inappBtn);
    f.Bind("noMoneyField", noMoneyField);
}

void UILifeForAds::Init() {
    adsBtn->onClick.Subscribe(this, &UILifeForAds::WatchAd);
    hardBtn->onClick.Subscribe(this, [this] {
        if (Core::Player->SpendMoney(MoneyType::Hard, hardPrice, "respawn_for_money", "respawn_for_money"))
            Answer(true);
    });
    // The store button on the same object makes the purchase.
    inappBtn->onClick.Subscribe(this, [this] { GameCore::respawnInAppRequested = requestedInapp = true; });
    closeBtn->onClick.Subscribe(this, [this] { Answer(false); });
    Core::Store->onPurchased.Subscribe(this, [this](const AppStoreProduct& product) {
        if (product.id == "respawn") Answer(true);
    });
}

void UILifeForAds::Show(std::function<void(bool)> onAnswer, PopupType popupType, int restoreIndex, int portalCrystals) {
    constexpr double kFirstPrice = 5;
    // Doubles with each earlier offer: 5, 10, 20 for indexes 0, 1, 2.
    hardPrice = TruncateToInt(std::ldexp(kFirstPrice, restoreIndex));
    const bool forGems = popupType == PopupType::HardMoney;
    const bool canPay = Core::Player->EnoughMoney(MoneyType::Hard, hardPrice);
    SetShown(!forGems, adsBtn);
    SetShown(forGems, hardBtn);
    SetShown(forGems && !canPay, noMoneyField);
    SetShown(forGems && !canPay && Core::Store->IsInitialized(), inappBtn);
    hardBtn->SetInteractable(canPay);
    priceField->SetText(Utils::NumberWithSpacec(hardPrice));
    portalCrystalsLostField->SetText(Localization::Format("surrender", portalCrystals));

    requestedAds = requestedInapp = hidden = false;
    callback = std::move(onAnswer);
    startTime = Clock::Now();
    pausedSeconds = 0;
    timerField->SetText(StringsCache::GetNumber(RoundToInt(WINDOW_DURATION)));
    timerFill->SetFill(1);
    Show();
}

void UILifeForAds::OnFrame(float) {
    constexpr float kGraceSeconds = 0.2f;
    if (requestedAds || requestedInapp || hidden) return;
    // Time spent waiting for an ad moves the end back. Without a wait the offer closes 5.2 seconds
    // after it opened, and the rounded text starts at 5.
    const float left = float(startTime + pausedSeconds - Clock::Now()) + WINDOW_DURATION + kGraceSeconds;
    timerField->SetText(StringsCache::GetNumber(RoundToInt(std::max(left, 0.f))));
    timerFill->SetFill(left / WINDOW_DURATION);
    if (left < 0) Answer(false);
}

// The ad's close is reported before its reward, so a close only declines when no reward follows it. A player who
// gives up waiting for an ad, whose ad fails to show, or whose tap the ad door did not take, has the rest of the
// countdown.
void UILifeForAds::WatchAd() {
    constexpr float kRewardPatience = 0.75f;
    if (hidden) return;
    requestedAds = true;
    // Set before ShowAds, because goOn measures the wait from here and runs at once when the tap
    // is not taken.
    pausedAt = Clock::Now();
    // The start time marks one showing, so a late callback cannot answer a newer offer.
    const auto answerIfOpen = [self = Ref(this), showing = startTime](bool revive) {
        if (self && !self->hidden && self->startTime == showing) self->Answer(revive);
    };
    // A tap at 2 seconds that is given up at 6 adds 4 paused seconds, which leaves the same 3.2
    // seconds as at the tap.
    const auto goOn = [self = Ref(this), showing = startTime] {
        if (!self || self->hidden || self->startTime != showing) return;
        self->requestedAds = false;
        self->pausedSeconds += Clock::Now() - self->pausedAt;
    };
    // A reward that comes within the patience sets hidden, and the delayed decline then does
    // nothing.
    const bool taken = Core::UI->loadingAds->ShowAds(
        AdsPlacement::rewarded, "respawn_for_ads", [=] { answerIfOpen(true); },
        [=] { Core::WaitBefore(kRewardPatience, [=] { answerIfOpen(false); }); }, goOn);
    if (!taken) goOn();
}

void UILifeForAds::Answer(bool revive) {
    // Comes before the callback, which may open a new offer that sets hidden back to false.
    hidden = true;
    Hide();
    // Runs a copy, since a new Show from inside the callback replaces the member. The member is
    // kept for a purchase that completes later.
    if (const auto onAnswer = callback) onAnswer(revive);
}

}  // namespace ferro
