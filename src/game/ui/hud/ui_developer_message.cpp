/*
 * Shows the price of removing the ads and closes when the store reports that product as purchased.
 * The price is asked for on each Show, so it is as recent as the store's answer.
 */
#include "game/ui/hud/ui_developer_message.h"

#include "game/match/island.h"
#include "game/monetization/app_store.h"
#include "game/ui/screen_tools.h"

namespace ferro {
namespace {

constexpr std::string_view kProduct = "noads";

}  // namespace

FERRO_COMPONENT(UIDeveloperMessage);

void UIDeveloperMessage::Load(ComponentFields& f) {
    UIBase::Load(f);
    f.Bind("priceField", priceField);
}

void UIDeveloperMessage::Init() {
    Core::Store->onPurchased.Subscribe(this, [this](const AppStoreProduct& product) {
        // Purchases of other products, or made while this window is closed, are ignored.
        if (product.id == kProduct && Active) Hide();
    });
}

void UIDeveloperMessage::Show() {
    UIBase::Show();
    const std::string price = Core::Store->GetPrice(Core::GameData->GetAppStoreProductById(kProduct)->androidId);
    priceField->SetText(Localization::Format("noads_arena_disc2", price));
}

void UIDeveloperMessage::Hide() {
    UIBase::Hide();
    // Refreshed on each close, whether by purchase or not.
    PlayerTeleportPoint::UpdateDeveloper();
}

}  // namespace ferro
