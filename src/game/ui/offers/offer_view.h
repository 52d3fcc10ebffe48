#pragma once

#include "engine/widgets/widgets_fwd.h"
#include "engine/scene/component_fields.h"

namespace ferro {

class RewardTile;
struct OfferData;

// The texts and pictures of an offer, which its button and its popup both have.
class OfferView {
public:
    void Bind(ComponentFields& f);
    // The title, the prices and the rewards.
    void Show(const OfferData& offer);
    // The first countdown that is shown starts the offer's timer.
    void ShowTimeLeft(const OfferData& offer);

private:
    Ref<Text> titleField, priceField, oldPriceField, timerField, reward3Field;
    Ref<RewardTile> reward1, reward2;
};

}  // namespace ferro
