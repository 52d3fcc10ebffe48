/*
 * Ties one catalogue product to a button and its texts. Load wires the click, and each time the
 * component is enabled ShowProduct fills in the amount and the price. The catalogue is searched by
 * the game's own productId, while the store is asked by the androidId found there.
 */
#include "game/ui/offers/app_store_button.h"

#include "engine/widgets/widgets.h"
#include "game/core/core.h"
#include "game/data/game_data.h"
#include "game/monetization/app_store.h"

namespace ferro {

FERRO_COMPONENT(AppStoreButton);

void AppStoreButton::Load(ComponentFields& f) {
    f.Require("productId", productId);
    f.BindOptional("valueField", valueField);
    f.BindOptional("priceField", priceField);
    // With priceOnly set there is no click to wire, so the object needs no Button of its own.
    if (f.Get("priceOnly", false)) return;
    Ref<Button> button;
    f.BindOwn(button);
    button->onClick.Subscribe(this, &AppStoreButton::Buy);
}

Routine AppStoreButton::ShowProduct() {
    const AppStoreProduct* product = Core::Store ? Core::GameData->GetAppStoreProductById(productId) : nullptr;
    if (!product) co_return;
    if (valueField && !product->rewards.empty()) {
        const Reward& first = product->rewards.front();
        // Only the first reward is looked at, and other types leave the field's text as it was.
        if (first.type == RewardType::MoneySoft || first.type == RewardType::MoneyHard) valueField->SetText(Utils::NumberWithSpacec(first.number));
    }
    if (!priceField) co_return;
    priceField->SetText(Core::Store->GetPrice(product->androidId));
    // A slow store may come up while the button is on screen.
    while (!Core::Store->IsInitialized()) co_await NextFrame();
    priceField->SetText(Core::Store->GetPrice(product->androidId));
}

void AppStoreButton::Buy() {
    if (const AppStoreProduct* product = Core::GameData->GetAppStoreProductById(productId)) Core::Store->BuyProductID(product->androidId);
}

}  // namespace ferro
