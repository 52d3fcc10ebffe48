/*
 * Turns a store purchase into rewards in the player's profile. Init hands the store its catalogue,
 * OnInitialized opens the shop by setting the shared ready flag, and BuyProductID only asks the
 * store to sell. What was bought comes back through the onPurchase event, where ProcessPurchase
 * waits for a settled profile, grants what is due, saves it and only then finishes the purchase
 * with the store. Purchases from an earlier run or a restore take the same path.
 */
#include "game/monetization/app_store.h"

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "game/core/core.h"
#include "game/core/scenes_loader.h"
#include "game/data/game_data.h"
#include "game/data/game_settings.h"
#include "game/profile/player_data.h"
#include "game/services/analytics.h"
#include "game/services/auth_manager.h"
#include "platform/services.h"

namespace ferro {
namespace {

// While the game starts or resets, the profile may still be replaced.
bool IsProfileSettled() {
    const std::string& scene = Scenes::Current();
    return scene != ScenesLoader::First && scene != ScenesLoader::Preload && scene != ScenesLoader::ResetScene;
}

}  // namespace

void AppStore::OnCreate() {
    Store& store = *Services::store;
    store.onInitialized.Subscribe(this, &AppStore::OnInitialized);
    store.onInitializeFailed.Subscribe(this, [](const std::string& reason) { Log::Info("OnInitializeFailed InitializationFailureReason:{}", reason); });
    store.onPurchase.Subscribe(this, [this](const Purchase& purchase) { StartRoutine(ProcessPurchase(purchase)); });
    store.onPurchaseFailed.Subscribe(this, [](const std::string& productId, const std::string& reason) {
        Log::Info("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", productId, reason);
    });
}

void AppStore::Init() {
    // Once the store has reported success, another call does nothing; before that, it hands over
    // the catalogue again.
    if (ready) return;
    std::map<std::string, ProductType> catalogue;
    for (const AppStoreProduct& product : Core::GameData->AppStoreData.products) {
        // A product without a store id is left out. Two products that share an id give one entry,
        // with the type of the later one.
        if (!product.androidId.empty()) catalogue[product.androidId] = product.productTypeAndroid;
    }
    Services::store->Initialize(std::move(catalogue));
}

void AppStore::OnInitialized() {
    Log::Info("OnInitialized: PASS");
    // Set before the listing below, because Find returns null while it is false.
    ready = true;
    Log::Info("Available items:");
    for (const AppStoreProduct& product : Core::GameData->AppStoreData.products) {
        if (const StoreProduct* sold = Find(product.androidId)) Log::Info("{} - {} - {} - {}", sold->title, sold->isoCurrency, sold->price, sold->priceText);
    }
}

// Null has two meanings here, a store that is not ready and an id it does not know; callers treat
// both alike.
const StoreProduct* AppStore::Find(const std::string& productId) const { return ready ? Services::store->FindProduct(productId) : nullptr; }

std::string AppStore::GetPrice(const std::string& productId) const { return Find(productId) ? Find(productId)->priceText : "-"; }

double AppStore::GetPriceNumber(const std::string& productId) const { return Find(productId) ? Find(productId)->price : 0; }

void AppStore::BuyProductID(const std::string& productId) {
    if (!ready) return Log::Info("BuyProductID FAIL. Not initialized.");
    if (!Find(productId)) return Log::Info("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    Log::Info("Purchasing product asychronously: '{}'", productId);
    // Nothing is granted here; the outcome arrives through onPurchase or onPurchaseFailed.
    Services::store->Buy(productId);
}

void AppStore::RestorePurchases() {
    if (!ready) return Log::Info("RestorePurchases FAIL. Not initialized.");
    // The callback only logs. Restored products are granted in ProcessPurchase, like bought ones,
    // with purchase.restored set.
    const bool started = Services::store->Restore([](bool success) {
        Log::Info("RestorePurchases continuing: {}. If no further messages, no purchases available to restore.", success ? "True" : "False");
    });
    Log::Info("{}", started ? "RestorePurchases started ..." : "RestorePurchases FAIL. Not supported on this platform. Current = Linux");
}

// Takes the purchase by value, since the routine outlives the event that started it and a
// reference could dangle after the first co_await.
Routine AppStore::ProcessPurchase(Purchase purchase) {
    constexpr float kPollSeconds = 0.25f;
    constexpr float kSaveRetrySeconds = 5;
    while (!ready || !IsProfileSettled()) co_await Seconds(kPollSeconds);
    // Looked up only after the wait, because the profile may be replaced before the wait ends.
    PlayerData& player = *Core::Player;
    const AppStoreProduct* product = Core::GameData->GetAppStoreProductByPlatformId(purchase.product.id);
    // A grant that reached the save file before the store heard of it is not given again.
    const bool alreadyGranted = Contains(player.grantedPurchases, purchase.transactionId);
    // A failed test skips only the grant. A purchase that is not restored still goes on to the
    // save and to Finish.
    if (product && !alreadyGranted && IsDue(*product, purchase)) {
        // There is no co_await between the grant and the note of its transaction, so the SaveLocal
        // below writes both together.
        giveRewards(*product);
        if (!purchase.restored) {
            sendAnalyticsEvent(purchase);
            player.grantedPurchases.push_back(purchase.transactionId);
        }
    }
    // A restored purchase is neither noted in grantedPurchases nor finished; IsDue keeps it from
    // being granted again.
    if (purchase.restored) co_return;
    // The store hears of it only once the grant is safe on disk, and the save file remembers the transaction until
    // the store has heard of it, so that a kill at any moment neither loses the purchase nor grants it twice.
    while (IsProfileSettled()) {
        // If a reset begins between two tries, the routine ends without Finish and the transaction
        // stays in the list.
        player.SaveLocal();
        if (player.WaitForLocalSave()) {
            Services::store->Finish(purchase);
            // Forgotten only after Finish, then saved once more. If that last save fails, the file
            // merely remembers a transaction longer than needed.
            std::erase(player.grantedPurchases, purchase.transactionId);
            co_return player.SaveLocal();
        }
        co_await Seconds(kSaveRetrySeconds);
    }
}

bool AppStore::IsDue(const AppStoreProduct& product, const Purchase& purchase) {
    // A restored product, the no-ads product and a product of an offer are granted once per
    // profile. Any other product is due each time it is bought: a second purchase of the same pack
    // is granted again.
    const bool onceOnly = purchase.restored || product.id == AppStoreProduct::kNoAds || Core::GameSettings->Offers.HasOfferWithProduct(product.id);
    return !onceOnly || !Core::Player->Stats().IsProductPurchased(product.id);
}

void AppStore::giveRewards(const AppStoreProduct& product) {
    constexpr float kUploadDelay = 0.5f;
    PlayerData& player = *Core::Player;
    // Set for everything but a respawn, whatever the product's own rewards are.
    if (product.id != AppStoreProduct::kRespawn) player.Balance().NoAds2 = true;
    for (const Reward& reward : product.rewards) reward.Take(product.rewards.size() == 1, "inapp", false);
    // Kept under the store's id. IsDue asks with the game's own id, which IsProductPurchased
    // translates before it searches this list.
    player.Stats().AddPurchasedProduct(product.androidId);
    onPurchased.Raise(product);
    Core::WaitBefore(kUploadDelay, [] {
        // Asked again, because half a second is enough for a reset to have started.
        if (!IsProfileSettled()) return;
        Core::Auth->lastSaveDataOnServer.Set(0);
        Core::Auth->SavePlayerData();
    });
}

void AppStore::sendAnalyticsEvent(const Purchase& purchase) {
    const StoreProduct& product = purchase.product;
    const auto report = [](AnalyticsSink* sink, std::string_view event, const EventParameters& parameters) {
        if (sink) sink->Report(event, parameters);
    };
    // Rewards are already given at this point but the transaction is not yet noted. An exception
    // that got out would end ProcessPurchase before the note and the save, so it is only logged.
    try {
        Analytics::SendPaymentEvent(product.id, product.isoCurrency, product.price, purchase.transactionId);
        report(Services::analytics, "revenue", {{"price", product.price}, {"currency", product.isoCurrency}});
        report(Services::purchaseAnalytics, "transaction", {{"product_id", product.id}, {"price", product.price}, {"currency", product.isoCurrency}});
        report(Services::attribution, "purchase",
               {{"currency", product.isoCurrency}, {"revenue", fmt::format("{}", product.price)}, {"quantity", "1"}, {"receipt_id", purchase.transactionId}, {"content_id", product.id}});
    } catch (const std::exception& error) {
        Log::Error("Cannot send payment event: {}", error.what());
    }
}

}  // namespace ferro
