#pragma once

#include "engine/scene/component.h"
#include "game/data/store_data.h"
#include "platform/store/store.h"

namespace ferro {

// Sells the catalogue's products and grants what is bought. Products are named by the store's ids here
// (AppStoreProduct::androidId).
class AppStore : public Component {
public:
    // After the product's rewards are in the profile. A failed purchase is only logged.
    Event<const AppStoreProduct&> onPurchased;

    void Init();
    bool IsInitialized() const { return ready; }

    void BuyProductID(const std::string& productId);
    void RestorePurchases();
    // "-" and 0 while the store is not ready or does not know the product.
    std::string GetPrice(const std::string& productId) const;
    double GetPriceNumber(const std::string& productId) const;

private:
    void OnCreate() override;

    void OnInitialized();
    const StoreProduct* Find(const std::string& productId) const;
    Routine ProcessPurchase(Purchase purchase);
    static bool IsDue(const AppStoreProduct& product, const Purchase& purchase);
    void giveRewards(const AppStoreProduct& product);
    static void sendAnalyticsEvent(const Purchase& purchase);

    bool ready = false;
};

}  // namespace ferro
