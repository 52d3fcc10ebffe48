#pragma once

#include "game/ui/offers/offer_view.h"
#include "game/ui/ui_base.h"

namespace ferro {

struct AppStoreProduct;

// The popup that sells one offer, with its hero on the lobby's stage.
class UIGeneralOffer : public UIBase {
public:
    void Load(ComponentFields& f) override;
    void Init() override;
    using UIBase::Show;
    void Show(const OfferData& offer);
    void Hide() override;

private:
    void UpdateTimer();
    void OnPurchased(const AppStoreProduct& product);

    OfferView view;
    Ref<Button> buyBtn, heroInfoBtn, weaponInfoBtn;
    Ref<Object> heroPicture, equipmentPicture;
    const OfferData* offerData = nullptr;
};

}  // namespace ferro
