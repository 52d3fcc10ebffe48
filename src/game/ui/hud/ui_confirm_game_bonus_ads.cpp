/*
 * Offers a single bonus in exchange for watching an ad and passes the outcome to the caller's
 * callbacks. The values of PopupType, the rows of kBonuses and the entries of variants share one
 * order, and an index into one is used for the others. Show stores the callbacks and picks the
 * variant, then a button leads to WatchAd, whose answer calls one of them and hides the popup.
 */
#include "game/ui/hud/ui_confirm_game_bonus_ads.h"

#include "game/ui/hud/ui_developer_message.h"
#include "game/ui/rewards/ads_loading.h"
#include "game/ui/screen_tools.h"

namespace ferro {
namespace {

// By popup type: how the layout's objects begin, and what analytics calls the ad.
constexpr struct {
    // Joined with a suffix to name the bound objects: "heal" gives healBtn, healMessage and
    // healImage.
    const char* prefix;
    const char* source;
} kBonuses[] = {{"heal", "arena_heal"}, {"perk", "arena_perk"}, {"damage", "arena_damage"}, {"maxHealth", "arena_maxhealth"}};

}  // namespace

FERRO_COMPONENT(UIConfirmGameBonusAds);

void UIConfirmGameBonusAds::Load(ComponentFields& f) {
    UIBase::Load(f);
    for (size_t i = 0; i < variants.size(); ++i) {
        const std::string prefix = kBonuses[i].prefix;
        f.Bind(prefix + "Btn", variants[i].btn);
        f.Bind(prefix + "Message", variants[i].message);
        f.Bind(prefix + "Image", variants[i].image);
    }
    f.Bind("closeBtn", closeBtn);
    f.Bind("purchaseNoAdsBtn", purchaseNoAdsBtn);
}

void UIConfirmGameBonusAds::Init() {
    for (size_t i = 0; i < variants.size(); ++i) variants[i].btn->onClick.Subscribe(this, [this, i] { WatchAd(kBonuses[i].source); });
    closeBtn->onClick.Subscribe(this, [this] {
        // The close button counts as a refusal, and the caller hears of it before the popup goes.
        if (dissmissCallback) dissmissCallback();
        Hide();
    });
    purchaseNoAdsBtn->onClick.Subscribe(this, [] { Core::UI->developerMessage->Show(); });
}

void UIConfirmGameBonusAds::Show(std::function<void()> onSuccess, std::function<void()> onDismiss, PopupType type) {
    successCallback = std::move(onSuccess);
    dissmissCallback = std::move(onDismiss);
    for (size_t i = 0; i < variants.size(); ++i) SetShown(i == size_t(type), variants[i].btn, variants[i].message, variants[i].image);
    Show();
}

void UIConfirmGameBonusAds::WatchAd(const char* source) {
    // The callback is looked up when the ad reports: the character may be gone by then.
    const auto answerWith = [self = Ref(this)](std::function<void()> UIConfirmGameBonusAds::*member) {
        return [self, member] {
            const std::function<void()> callback = self ? self.Get()->*member : nullptr;
            if (!callback) return;
            callback();
            self->Hide();
        };
    };
    Core::UI->loadingAds->ShowAds(AdsPlacement::rewarded, source, answerWith(&UIConfirmGameBonusAds::successCallback),
                                  answerWith(&UIConfirmGameBonusAds::dissmissCallback));
}

void UIConfirmGameBonusAds::OnFrame(float) {
    // Once ads are removed the offer closes by itself, without calling either callback.
    if (Core::Player->Balance().NoAds) Hide();
}

}  // namespace ferro
