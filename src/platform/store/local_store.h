#pragma once

#include "platform/database.h"
#include "platform/mood.h"
#include "platform/store/store.h"

namespace ferro {

class Fields;

// A store that takes no money. Its prices are in Data/LocalStore.json, and it keeps unfinished and non-consumable
// purchases in the data folder.
class LocalStore final : public Store {
public:
    Mood mood = Mood::ok;

    LocalStore();
    void Load(Fields& f);

    void Initialize(std::map<std::string, ProductType> catalogue) override;
    const StoreProduct* FindProduct(const std::string& id) const override;
    void Buy(const std::string& id) override;
    void Finish(const Purchase& purchase) override;
    bool Restore(std::function<void(bool)>) override { return false; }

private:
    void Charge(const StoreProduct& product);
    void Fail(const std::string& id, const char* reason);
    std::vector<Purchase> KeptPurchases();

    Database database;
    std::map<std::string, StoreProduct> priceList;
    std::map<std::string, StoreProduct> onSale;
};

}  // namespace ferro
