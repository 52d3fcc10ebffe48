#pragma once

#include "game/progression/reward.h"
#include "platform/store/product_type.h"

namespace ferro {

// One thing that is sold for money.
struct AppStoreProduct {
    static constexpr const char* kNoAds = "noads";
    static constexpr const char* kRespawn = "respawn";

    std::vector<Reward> rewards;
    std::string id;         // the game's own
    std::string androidId;  // the store's; a product without one is not sold
    std::string iosId;
    ProductType productTypeIos = ProductType::Consumable;
    ProductType productTypeAndroid = ProductType::Consumable;

    void Load(Fields& f);
};

struct AppStoreData {
    std::vector<AppStoreProduct> products;

    void Load(Fields& f);
};

}  // namespace ferro
