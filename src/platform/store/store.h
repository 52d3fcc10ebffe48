#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/base/event.h"
#include "platform/store/product_type.h"

namespace ferro {

// A product as the store sells it to this player.
struct StoreProduct {
    std::string id;
    ProductType type = ProductType::Consumable;
    std::string title;
    std::string isoCurrency;
    double price = 0;
    std::string priceText;
};

struct Purchase {
    StoreProduct product;
    std::string transactionId;
    bool restored = false;  // it was finished before, and comes again because the player still owns it
};

// Sells things for money. A purchase is delivered at every start until it is finished.
class Store {
public:
    // One of these two follows Initialize.
    Event<> onInitialized;
    Event<const std::string& /*reason*/> onInitializeFailed;
    // One of these two follows Buy. Purchases also arrive unasked, after Initialize and Restore.
    Event<const Purchase&> onPurchase;
    Event<const std::string& /*productId*/, const std::string& /*reason*/> onPurchaseFailed;

    virtual ~Store() = default;

    virtual void Initialize(std::map<std::string, ProductType> catalogue) = 0;
    // Null for what is not on sale.
    virtual const StoreProduct* FindProduct(const std::string& id) const = 0;
    virtual void Buy(const std::string& id) = 0;
    // Tells the store that the player has safely got what they paid for.
    virtual void Finish(const Purchase& purchase) = 0;
    // Asks for the owned products again. False, without a reply, from a store that sends them at every start anyway.
    virtual bool Restore(std::function<void(bool success)> reply) = 0;
};

}  // namespace ferro
