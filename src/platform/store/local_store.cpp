#include "platform/store/local_store.h"

#include "engine/assets/assets.h"
#include "engine/assets/fields.h"
#include "engine/base/log.h"
#include "platform/overlays.h"

namespace ferro {
namespace {

constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS purchases (
        id INTEGER PRIMARY KEY AUTOINCREMENT, product TEXT NOT NULL, finished INTEGER NOT NULL DEFAULT 0);
)";

}  // namespace

LocalStore::LocalStore() : database("store.sqlite", kSchema) { Read(Assets::LoadJson("Data/LocalStore"), *this); }

void LocalStore::Load(Fields& f) {
    const std::string& currency = f.Need("currency").String();
    const std::string& symbol = f.Need("symbol").String();
    for (const auto& [id, json] : f.Need("products").Members()) {
        StoreProduct& product = priceList[id];
        Fields entry(json);
        entry.Require("title", product.title);
        entry.Require("price", product.price);
        entry.Finish();
        product.id = id;
        product.isoCurrency = currency;
        product.priceText = fmt::format("{}{:.2f}", symbol, product.price);
    }
}

void LocalStore::Initialize(std::map<std::string, ProductType> catalogue) {
    onSale.clear();
    AnswerLater(mood, [this, catalogue = std::move(catalogue)] {
        if (mood == Mood::down) return onInitializeFailed.Raise("PurchasingUnavailable");
        for (const auto& [id, type] : catalogue) {
            if (priceList.contains(id)) (onSale[id] = priceList.at(id)).type = type;
        }
        onInitialized.Raise();
        for (const Purchase& purchase : KeptPurchases()) onPurchase.Raise(purchase);
    });
}

std::vector<Purchase> LocalStore::KeptPurchases() {
    std::vector<Purchase> kept;
    try {
        for (const auto& row : database.Run("SELECT id, product, finished FROM purchases ORDER BY id")) {
            if (const StoreProduct* product = FindProduct(row[1].text)) kept.push_back({*product, row[0].text, row[2].number != 0});
        }
    } catch (const DatabaseError& error) {
        Log::Error("{}", error.what());
    }
    return kept;
}

const StoreProduct* LocalStore::FindProduct(const std::string& id) const {
    const auto found = onSale.find(id);
    return found == onSale.end() ? nullptr : &found->second;
}

void LocalStore::Buy(const std::string& id) {
    const StoreProduct* product = FindProduct(id);
    if (!product) return Fail(id, "ProductUnavailable");
    if (mood == Mood::down) return Fail(id, "PurchasingUnavailable");
    if (StoreSheet::IsOpen()) return Fail(id, "ExistingPurchasePending");
    StoreSheet::Open(product->title, product->priceText, [this, product = *product](bool bought) {
        bought ? Charge(product) : Fail(product.id, "UserCancelled");
    });
}

// The purchase is on record from the tap on, however long its delivery takes. What is owned is not sold twice.
void LocalStore::Charge(const StoreProduct& product) {
    if (mood == Mood::down) return Fail(product.id, "PurchasingUnavailable");
    try {
        auto rows = database.Run("SELECT id, finished FROM purchases WHERE product = ?", {product.id});
        if (rows.empty() || product.type == ProductType::Consumable) {
            rows = database.Run("INSERT INTO purchases (product) VALUES (?) RETURNING id, finished", {product.id});
        }
        AnswerLater(mood, [this, purchase = Purchase{product, rows[0][0].text, rows[0][1].number != 0}] { onPurchase.Raise(purchase); });
    } catch (const DatabaseError& error) {
        Log::Error("{}", error.what());
        Fail(product.id, "Unknown");
    }
}

void LocalStore::Fail(const std::string& id, const char* reason) {
    AnswerLater(Mood::ok, [this, id, reason] { onPurchaseFailed.Raise(id, reason); });
}

void LocalStore::Finish(const Purchase& purchase) {
    const bool usedUp = purchase.product.type == ProductType::Consumable;
    try {
        database.Run(usedUp ? "DELETE FROM purchases WHERE id = ?" : "UPDATE purchases SET finished = 1 WHERE id = ?", {purchase.transactionId});
    } catch (const DatabaseError& error) {
        Log::Error("{}", error.what());
    }
}

}  // namespace ferro
