/*
 * Gives currency or energy for watching an ad. The soft and hard buttons differ only in the Terms
 * they supply, while the shared code works out the wait, shows it, and records and pays a pickup.
 * Terms are built anew at each use, and the pickup time and count in them refer to the player's
 * own timers, so writing to them changes the player's data. The energy button has no wait between
 * pickups.
 */
#include "game/ui/rewards/free_buttons.h"

#include "engine/widgets/widgets.h"
#include "game/core/core.h"
#include "game/core/time_manager.h"
#include "game/data/game_data.h"
#include "game/data/game_settings.h"
#include "game/localization/localization.h"
#include "game/profile/player_data.h"
#include "game/ui/rewards/ads_loading.h"
#include "game/ui/rewards/countdown.h"
#include "game/ui/ui_core.h"

namespace ferro {
namespace {

constexpr float kPayDelay = 0.5f;

void PayAfter(float seconds, const Reward& reward, const char* source) {
    // The reward is copied, because the payment may run after the caller's reference has ended.
    // `source` is copied as a pointer only, so it must outlive the delay, as a string literal
    // does.
    const auto pay = [=] { reward.Take(true, source, false); };
    seconds > 0 ? Core::WaitBefore(seconds, pay) : pay();
}

}  // namespace

FERRO_COMPONENT(FreeSoftButton);
FERRO_COMPONENT(FreeHardButton);
FERRO_COMPONENT(FreeEnergyButton);
FERRO_COMPONENT(AdsButton);

FreeSoftButton::FreeSoftButton()
    : FreeCurrencyButton([] {
          // The player's data is looked up when the terms are asked for, not when the button is
          // constructed.
          const CaseSettings& c = Core::GameData->CaseSettings;
          PlayerTimers& timers = Core::Player->Timers();
          return Terms{"free_soft", c.advSoftReawrd, c.advSoftPeriod, c.advSoftBigPeriod, c.advSoftNumber, kPayDelay, timers.freeSoftPickup, timers.numberOfSoftPickups};
      }) {}

FreeHardButton::FreeHardButton()
    : FreeCurrencyButton([] {
          const CaseSettings& c = Core::GameData->CaseSettings;
          PlayerTimers& timers = Core::Player->Timers();
          return Terms{"free_hard", c.advHardReward, c.advHardPeriod, c.advHardBigPeriod, c.advHardNumber, 0, timers.freeHardPickup, timers.numberOfHardPickups};
      }) {}

void FreeCurrencyButton::Load(ComponentFields& f) {
    f.BindOptional("attention", attention);
    f.Bind("freeLabel", freeLabel);
    f.Bind("timerField", timerField);
    f.Bind("valueField", valueField);
    Ref<Button> button;
    f.BindOwn(button);
    button->onClick.Subscribe(this, &FreeCurrencyButton::RequestAd);
}

void FreeCurrencyButton::OnEnable() { updateState(); }

double FreeCurrencyButton::SecondsLeft() const {
    const Terms t = terms();
    const double elapsed = TimeManager::serverTime().SecondsSince({t.lastPickup});
    // The method is const, yet this resets the player's own count through the reference. After a
    // gap longer than the big period, a new series begins.
    if (elapsed > t.bigPeriod) t.pickups = 0;
    // With a period of 60, a big period of 3600 and a number of 3, the wait is 60 seconds after
    // the second pickup and 3600 after the third. Zero or less means that the wait is over.
    return (t.pickups >= t.number ? t.bigPeriod : t.period) - elapsed;
}

void FreeCurrencyButton::updateState() {
    // The button can be enabled before the player's data is ready, and then it is left as it is.
    if (!Core::Player->Initialized) return;
    const double secondsLeft = SecondsLeft();
    const bool waiting = secondsLeft > 0;
    valueField->SetText(Utils::NumberWithSpacec(terms().reward.FinalNumber()));
    freeLabel->SetActive(!waiting);
    if (attention) attention->SetActive(!waiting);
    timerField->Obj().SetActive(waiting);
    if (!waiting) return;
    const Countdown left(secondsLeft);
    // 3725 seconds show as 01h 02m 05s, and without a whole hour the hours are left out.
    timerField->SetText(left.hours > 0 ? fmt::format("{:02}h {:02}m {:02}s", left.hours, left.minutes, left.seconds)
                                       : fmt::format("{:02}m {:02}s", left.minutes, left.seconds));
}

void FreeCurrencyButton::RequestAd() {
    if (SecondsLeft() > 0) return;
    // The callback holds the terms and not the button, so the reward is paid even if the button is
    // gone by then.
    Core::UI->loadingAds->ShowAds(AdsPlacement::rewarded, terms().source, [terms = terms] {
        const Terms t = terms();
        // The pickup is recorded before the delayed payment, so the next wait starts at once.
        ++t.pickups;
        t.lastPickup = TimeManager::serverTime().ticks;
        PayAfter(t.payDelay, t.reward, t.source);
    });
}

void FreeEnergyButton::Load(ComponentFields& f) {
    f.Bind("valueField", valueField);
    Ref<Button> button;
    f.BindOwn(button);
    button->onClick.Subscribe(this, [] {
        constexpr const char* kSource = "free_energy";
        Core::UI->loadingAds->ShowAds(AdsPlacement::rewarded, kSource, [] { PayAfter(kPayDelay, Core::GameSettings->Energy.AdsReward, kSource); });
    });
}

void FreeEnergyButton::OnStart() {
    const EnergyData& energy = Core::GameSettings->Energy;
    valueField->SetText(std::to_string(energy.AdsReward.number));
    Obj().SetActive(energy.EnableEnergy);
}

void AdsButton::Load(ComponentFields& f) {
    f.BindOptional("loading", loading);
    f.BindOptional("ready", ready);
}

void AdsButton::OnEnable() {
    // Both objects are optional, hence the checks. The button shows as ready without asking
    // whether an ad is.
    if (loading) loading->SetActive(false);
    if (ready) ready->SetActive(true);
}

}  // namespace ferro
