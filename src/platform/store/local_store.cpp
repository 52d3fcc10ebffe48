#include "platform/store/local_store.h"

#include "engine/assets/assets.h"
#include "engine/assets/fields.h"
#include "engine/base/log.h"
#include "platform/overlays.h"

namespace ferro {
namespace {

// A purchase's transaction id is drawn at random, so that no purchase ever repeats one that an earlier copy of this
// file gave out, and that a save file may still list as granted. Purchases kept from before the ids were drawn go by
// their row number, as they always did.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS purchases (
        id INTEGER PRIMARY KEY AUTOINCREMENT, product TEXT NOT NULL, finished INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS transactions (purchase INTEGER PRIMARY KEY, id TEXT UNIQUE NOT NULL);
)";

// Each row: the transaction id, the product and whether the purchase was finished.
constexpr const char* kPurchases =
    "SELECT coalesce(transactions.id, purchases.id), product, finished FROM purchases "
    "LEFT JOIN transactions ON purchase = purchases.id";
// The row of a transaction id, whichever way it was given out.
constexpr const char* kRowOf = "coalesce((SELECT purchase FROM transactions WHERE id = ?), ?)";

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
        for (const auto& row : database.Run(fmt::format("{} ORDER BY purchases.id", kPurchases).c_str())) {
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
        auto rows = database.Run(fmt::format("{} WHERE product = ?", kPurchases).c_str(), {product.id});
        if (rows.empty() || product.type == ProductType::Consumable) {
            rows = database.Atomically([&] {
                const int64_t row =
                    database.Run("INSERT INTO purchases (product) VALUES (?) RETURNING id", {product.id})[0][0].number;
                return database.Run(
                    "INSERT INTO transactions VALUES (?, lower(hex(randomblob(16)))) RETURNING id, ?, 0",
                    {row, product.id});
            });
        }
        AnswerLater(mood, [this, purchase = Purchase{product, rows[0][0].text, rows[0][2].number != 0}] {
            onPurchase.Raise(purchase);
        });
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
    const std::string& id = purchase.transactionId;
    try {
        database.Atomically([&] {
            const std::string where = fmt::format("WHERE id = {}", kRowOf);
            database.Run(
                fmt::format("{} {}", usedUp ? "DELETE FROM purchases" : "UPDATE purchases SET finished = 1", where)
                    .c_str(),
                {id, id});
            if (usedUp) database.Run("DELETE FROM transactions WHERE id = ?", {id});
            return true;
        });
    } catch (const DatabaseError& error) {
        Log::Error("{}", error.what());
    }
}

}  // namespace ferro
