#pragma once

#include <functional>

#include "game/ui/ui_base.h"

namespace ferro {

// Offers one of the rest island's bonuses for a rewarded ad.
class UIConfirmGameBonusAds : public UIBase {
public:
    enum class PopupType { Heal, Perk, Damage, MaxHealth };

    void Load(ComponentFields& f) override;
    void Init() override;

    using UIBase::Show;
    void Show(std::function<void()> onSuccess, std::function<void()> onDismiss, PopupType type);
    void ResetCallbacks() { successCallback = dissmissCallback = nullptr; }

private:
    // What the popup shows for one bonus.
    struct Variant {
        Ref<Button> btn;
        Ref<Object> message, image;
    };

    void OnFrame(float deltaTime) override;
    void WatchAd(const char* source);

    std::array<Variant, kEnumCount<PopupType>> variants;
    Ref<Button> closeBtn, purchaseNoAdsBtn;
    std::function<void()> successCallback, dissmissCallback;
};

}  // namespace ferro
