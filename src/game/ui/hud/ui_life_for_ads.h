#pragma once

#include <functional>

#include "game/ui/ui_base.h"

namespace ferro {

// The revive offer after the player's death: an ad, gems or a purchase. It declines by itself when its time runs out.
class UILifeForAds : public UIBase {
public:
    enum class PopupType { Ads, HardMoney };
    static constexpr float WINDOW_DURATION = 5;

    void Load(ComponentFields& f) override;
    void Init() override;

    using UIBase::Show;
    // `onAnswer` gets true for a revive. It runs once, except that a purchase answers true whenever it completes.
    // `restoreIndex` counts the earlier offers for gems; `portalCrystals` are lost by giving up.
    void Show(std::function<void(bool)> onAnswer, PopupType popupType, int restoreIndex, int portalCrystals);

private:
    void OnFrame(float deltaTime) override;
    void WatchAd();
    void Answer(bool revive);

    Ref<Text> timerField, priceField, portalCrystalsLostField;
    Ref<Image> timerFill;
    Ref<Button> adsBtn, hardBtn, closeBtn, inappBtn;
    Ref<Object> noMoneyField;

    std::function<void(bool)> callback;
    double startTime = 0;
    double pausedAt = 0;
    double pausedSeconds = 0;  // while the player waited for an ad and gave up
    bool hidden = true;  // the offer has been answered
    bool requestedAds = false;
    bool requestedInapp = false;
    int hardPrice = 0;
};

}  // namespace ferro
