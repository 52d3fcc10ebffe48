#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/widgets_fwd.h"

namespace ferro {

class Reward;

// Trades a rewarded ad for currency: a few times with a short wait in between, and then after a long one.
class FreeCurrencyButton : public Component {
public:
    void Load(ComponentFields& f) override;

protected:
    // One currency's settings and its place in the profile.
    struct Terms {
        const char* source;
        const Reward& reward;
        double period, bigPeriod;
        int number;
        float payDelay;
        int64_t& lastPickup;
        int& pickups;
    };
    using TermsOf = Terms (*)();

    explicit FreeCurrencyButton(TermsOf terms) : terms(terms) {}

private:
    void OnEnable() override;
    void OnFrame(float) override { updateState(); }

    double SecondsLeft() const;
    void updateState();
    void RequestAd();

    const TermsOf terms;
    Ref<Object> attention, freeLabel;
    Ref<Text> timerField, valueField;
};

class FreeSoftButton final : public FreeCurrencyButton {
public:
    FreeSoftButton();
};

class FreeHardButton final : public FreeCurrencyButton {
public:
    FreeHardButton();
};

// Trades a rewarded ad for energy, without a wait. It hides itself while energy is switched off.
class FreeEnergyButton final : public Component {
public:
    void Load(ComponentFields& f) override;

private:
    void OnStart() override;

    Ref<Text> valueField;
};

// Gives an ad button its ready look. The waiting is UIAdsLoading's.
class AdsButton final : public Component {
public:
    void Load(ComponentFields& f) override;

private:
    void OnEnable() override;

    Ref<Object> loading, ready;
};

}  // namespace ferro
