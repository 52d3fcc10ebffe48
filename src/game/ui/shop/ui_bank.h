#pragma once

#include <vector>

#include "game/ui/ui_base.h"

namespace ferro {

class OfferButton;

// The shop: one long page of offers, chests, gems and free currency. The state says where it opens.
class UIBank : public UIBase {
public:
    void Load(ComponentFields& f) override;
    void Init() override;
    void Show() override;
    void Hide() override;
    // Dims everything but the first chest, and takes the ways out away.
    void SetActiveTutorial(bool active);

private:
    void ScrollForState();
    void ShowGuidance();
    void updateGoods();

    Ref<ScrollView> scroll;
    Ref<Object> tutorialOverlay, chestHand, backHand, noAdsCard;
    Ref<Canvas> chestCanvas;
    Ref<OfferButton> offerTemplate;
    std::vector<Ref<OfferButton>> allOffers;
};

}  // namespace ferro
