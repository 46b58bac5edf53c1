/*
 * Carries real-money purchases from the app store into the game. Start gathers the product ids and
 * registers this object as the store's listener; OnInitialized then writes the described prices
 * and raises the flag that BuyProductID requires. Each request is kept in requests_ until a
 * confirmation or a failure for its product uses it up. Confirmations go through ProcessPurchase,
 * which checks the transaction, finds the item, marks the grant, gives the rewards, flushes, and
 * finishes the transaction last.
 */
#include "store/inapp/InAppPurchaseController.h"

#include "core/analytics/GameAnalytics.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/EventManager.h"
#include "core/save/SaveManager.h"
#include "core/text/VDebug.h"
#include "store/items/InAppProduct_SO.h"
#include "store/items/StoreItem.h"
#include "store/items/StorePriceInApp.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace {

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// Null both for an item without a price and for one priced in another currency, so callers need
// one check.
const StorePriceInApp* RealMoneyPrice(const StoreItem& item) {
    return dynamic_cast<const StorePriceInApp*>(item.StorePriceOf());
}

} // namespace

InAppPurchaseController::InAppPurchaseController(GlobalVariablesHolder_SO& globalVariablesHolder,
                                                 std::vector<StoreItem*> storeItemsWithStorePriceInApp,
                                                 InAppManager* inAppManager)
    : globalVariablesHolder(globalVariablesHolder), storeItemsWithStorePriceInApp(std::move(storeItemsWithStorePriceInApp)),
      inAppManager(inAppManager) {
    // The member is declared last and so destroyed first: buttons stop reaching this object before
    // requests_ and the item list go away.
    requestsInstalled_ = std::make_unique<InAppPurchaseRequests::Installation>(this);
}

InAppPurchaseController::~InAppPurchaseController() {
    // The store has held this object as its listener since Start and must not call it once it is
    // gone. appStore_ is null when Start was not run or was given no store.
    if (appStore_) appStore_->Disconnect(*this);
}

std::vector<InAppProduct_SO*> InAppPurchaseController::GetAllInAppProductsInStoreItemWithStorePriceInApp(const StoreItem& item) {
    const StorePriceInApp* price = RealMoneyPrice(item);
    return price ? price->AllInAppProducts() : std::vector<InAppProduct_SO*>{};
}

bool InAppPurchaseController::IsInAppInitialized() const { return globalVariablesHolder.IsInAppInitialized().Value(); }

void InAppPurchaseController::Start(engine::AppStoreService* appStore) {
    appStore_ = appStore;
    if (!appStore_) {
        VDebug::LogWarning("InAppManager - no app store: nothing is sold for real money");
        return;
    }
    // Several items may sell the same product, so each id is asked for once. Items selling "a",
    // "b" and "a" again give the list "a", "b".
    std::vector<std::string> ids;
    for (const StoreItem* item : storeItemsWithStorePriceInApp)
        for (const InAppProduct_SO* product : GetAllInAppProductsInStoreItemWithStorePriceInApp(*item))
            if (product && std::find(ids.begin(), ids.end(), product->StoreID) == ids.end()) ids.push_back(product->StoreID);
    // appStore_ is set before this call, so a purchase delivered while the store is still
    // initializing passes the null check in ProcessPurchase.
    appStore_->Initialize(ids, *this);
}

void InAppPurchaseController::BuyProductID(std::string_view productId, StoreItem* item) {
    if (!appStore_ || !IsInAppInitialized()) {
        VDebug::LogError("InAppManager - the app store is not ready: " + Quoted(productId) + " is not bought", true);
        return;
    }
    // Keeps at most one request per product, the latest. If item A and then item B ask for the
    // same product, only B's entry is left for ItemFor to find. The entry is stored before
    // Purchase is called, so that even an immediate confirmation finds it.
    std::erase_if(requests_, [&](const auto& request) { return request.first == productId; });
    requests_.emplace_back(std::string(productId), item);
    appStore_->Purchase(productId);
}

void InAppPurchaseController::OnInitialized(bool available, const std::vector<engine::AppStoreProduct>& products) {
    // A description is applied to every listed item that sells the product, not just the first. A
    // price that is refused is logged and the loop goes on with the others.
    for (const engine::AppStoreProduct& described : products)
        for (const StoreItem* item : storeItemsWithStorePriceInApp)
            for (InAppProduct_SO* product : GetAllInAppProductsInStoreItemWithStorePriceInApp(*item))
                if (product && product->StoreID == described.id &&
                    !product->SetStoreData(described.localizedPrice, described.currencyCode))
                    VDebug::LogError("InAppManager - the app store's price of " + Quoted(described.id) + " is not a number");
    // Prices are written before the flag is raised, and the flag before the event is sent, because
    // listeners such as BuyButtonWithInApp read both while handling it. When the store is
    // unavailable the event still goes out, with false.
    if (available) {
        globalVariablesHolder.IsInAppInitialized().SetValue(true);
    } else {
        VDebug::LogWarning("InAppManager - the app store is not available");
    }
    EventManager::InAppInitialized(available);
}

void InAppPurchaseController::OnPurchaseConfirmed(const engine::AppStorePurchase& purchase) { ProcessPurchase(purchase); }

void InAppPurchaseController::OnPurchasePending(const engine::AppStorePurchase& purchase) {
    VDebug::Log("InAppManager - purchase pending: " + Quoted(purchase.productId) + ", transaction " + purchase.transactionId);
}

void InAppPurchaseController::OnPurchaseFailed(std::string_view productId, engine::AppStorePurchaseFailure failure) {
    // With the request forgotten, a later confirmation of this product is matched by list order
    // instead of by the item that asked now.
    std::erase_if(requests_, [&](const auto& request) { return request.first == productId; });
    VDebug::Log("InAppManager - purchase of " + Quoted(productId) + " not made: " + std::string(engine::ToText(failure)));
}

// Looks up the request first and the item list second. A request is used up by the lookup, so a
// second call for the same product goes straight to the list.
std::pair<StoreItem*, const InAppProduct_SO*> InAppPurchaseController::ItemFor(std::string_view productId) {
    const auto productOf = [&](const StoreItem& item) -> const InAppProduct_SO* {
        for (const InAppProduct_SO* product : GetAllInAppProductsInStoreItemWithStorePriceInApp(item))
            if (product && product->StoreID == productId) return product;
        return nullptr;
    };
    const auto request = std::find_if(requests_.begin(), requests_.end(), [&](const auto& r) { return r.first == productId; });
    if (request != requests_.end()) {
        // Copied out before the erase, which invalidates the iterator.
        StoreItem* asked = request->second;
        requests_.erase(request);
        // A request made without an item, or by an item that does not sell this product, falls
        // through to the list.
        if (asked)
            if (const InAppProduct_SO* product = productOf(*asked)) return {asked, product};
    }
    for (StoreItem* item : storeItemsWithStorePriceInApp)
        if (const InAppProduct_SO* product = productOf(*item)) return {item, product};
    return {nullptr, nullptr};
}

void InAppPurchaseController::ProcessPurchase(const engine::AppStorePurchase& purchase) {
    if (!appStore_) return;
    // The simulated store signs nothing: a purchase counts only as the store's own records hold it.
    if (!appStore_->IsConfirmed(purchase)) {
        VDebug::LogError("InAppManager - ProcessPurchase: the app store holds no confirmed transaction " +
                             Quoted(purchase.transactionId) + " of " + Quoted(purchase.productId),
                         true);
        return;
    }
    if (purchase.granted) { // granted in an earlier run, stopped before it was finished
        appStore_->FinishTransaction(purchase.transactionId);
        return;
    }
    // Both halves of the pair are set or both are null, so checking item is enough before product
    // is used below.
    const auto [item, product] = ItemFor(purchase.productId);
    if (!item) {
        // Paid for and not granted: left unfinished, so that it comes again once an item sells it.
        VDebug::LogError("InAppManager - ProcessPurchase: FAIL. Unrecognized product: " + Quoted(purchase.productId), true);
        return;
    }
    // Marked only once an item is known. Marking an unrecognized product would make its next
    // delivery count as granted and be finished without rewards.
    if (!appStore_->StageGranted(purchase.transactionId)) { // a second delivery of one already granted
        appStore_->FinishTransaction(purchase.transactionId);
        return;
    }
    VDebug::Log("InAppManager - ProcessPurchase: PASS. Product: " + Quoted(purchase.productId));
    item->GiveRewards();
    SaveManager::SavePrefs(true); // the grant marked and its records, together, whatever the rewards flushed
    TrackPurchaseWithAttribution(purchase, product->AttributionEventId);
    EventManager::StoreItemWithInAppBought(item);
    // Comes last so that a stop anywhere earlier leaves the transaction open. If the grant was
    // already saved, the next delivery arrives as granted and is only finished, not rewarded
    // again.
    appStore_->FinishTransaction(purchase.transactionId);
}

void InAppPurchaseController::TrackPurchaseWithAttribution(const engine::AppStorePurchase& purchase,
                                                           std::string_view attributionEventId) const {
    // from_chars ignores the locale and reads only a leading number: "4.99" gives 4.99, while text
    // that does not begin with a number leaves the price at 0.
    double price = 0;
    const std::string& text = purchase.localizedPrice;
    std::from_chars(text.data(), text.data() + text.size(), price);
    GameAnalytics::Current().TrackPurchaseWithAttribution(price, purchase.currencyCode, purchase.transactionId,
                                                          attributionEventId);
}
