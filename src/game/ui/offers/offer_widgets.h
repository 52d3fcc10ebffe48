#pragma once

#include <vector>

#include "game/ui/offers/offer_view.h"

namespace ferro {

// One offer as a button that opens its popup.
class OfferButton : public Component {
public:
    void Load(ComponentFields& f) override;
    void Init(const OfferData& shown);

    const OfferData* offer = nullptr;

private:
    void OnEnable() override { Refresh(); }
    void Refresh();

    OfferView view;
};

// The lobby's carousel: the no-ads offer and then the timed ones, one at a time. Now and then it pushes an offer
// that the player has not seen yet as a popup.
class OffersContainer : public Component {
public:
    void Load(ComponentFields& f) override;
    void Init();
    // True when a popup is on its way.
    bool TriggerFirstShow();

private:
    void OnEnable() override { ShowNext(+1); }
    void OnFrame(float deltaTime) override;

    static bool noAdsHasToBeShown();
    static bool CanShowSlot(size_t slot);
    void ShowNext(int direction);
    Routine PushPopup(const OfferData* offer);

    Ref<Object> buttonTemplate;
    Ref<Button> noAdsBtn, nextBtn, prevBtn;
    std::vector<Ref<Object>> allOffers;  // the no-ads button, then a button for each offer
    size_t currentOfferIndex = 0;
    float updateTimer = 0;
    double showOfferPopupTime = -10000;
    bool popupQueued = false;
};

}  // namespace ferro
