#pragma once

#include "engine/services/AppStoreService.h"
#include "store/items/InAppPurchaseRequests.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class GlobalVariablesHolder_SO;
class InAppManager;
class InAppProduct_SO;
class StoreItem;

// The game's side of the app store for one run: asks it to describe the products of the real-money
// items, passes the buy buttons' requests on (it is the InAppPurchaseRequests the buttons use while
// it lives), and grants each confirmed purchase.
//
// A confirmed purchase grants one item, once per transaction: the item that asked for that product
// in this run, else the first item of the list that sells the product (the original, discounted or
// extra-discounted one, whichever is on sale now). Before the grant the transaction is marked
// granted as a pending write of the store, so that the flush the grant makes saves both together;
// after it everything is flushed again, and only then is the app store told the purchase is
// finished. A purchase of a product no item sells, or one the app store's records do not hold, is
// reported and left unfinished, so that it is delivered again at the next start.
class InAppPurchaseController final : public engine::AppStoreListener, public InAppPurchaseRequests {
public:
    InAppPurchaseController(GlobalVariablesHolder_SO& globalVariablesHolder, std::vector<StoreItem*> storeItemsWithStorePriceInApp,
                            InAppManager* inAppManager);
    ~InAppPurchaseController() override;
    InAppPurchaseController(const InAppPurchaseController&) = delete;
    InAppPurchaseController& operator=(const InAppPurchaseController&) = delete;

    // Asks the app store (none: nothing is sold) for the products of the listed items.
    void Start(engine::AppStoreService* appStore);

    static std::vector<InAppProduct_SO*> GetAllInAppProductsInStoreItemWithStorePriceInApp(const StoreItem& item);
    bool IsInAppInitialized() const;

    void BuyProductID(std::string_view productId, StoreItem* item) override;
    // The grant step of a confirmed purchase.
    void ProcessPurchase(const engine::AppStorePurchase& purchase);

    void OnInitialized(bool available, const std::vector<engine::AppStoreProduct>& products) override;
    void OnPurchaseConfirmed(const engine::AppStorePurchase& purchase) override;
    void OnPurchasePending(const engine::AppStorePurchase& purchase) override;
    void OnPurchaseFailed(std::string_view productId, engine::AppStorePurchaseFailure failure) override;

private:
    // The item the purchase grants and the product of it that was bought, or none.
    std::pair<StoreItem*, const InAppProduct_SO*> ItemFor(std::string_view productId);
    void TrackPurchaseWithAttribution(const engine::AppStorePurchase& purchase, std::string_view attributionEventId) const;

    GlobalVariablesHolder_SO& globalVariablesHolder;
    std::vector<StoreItem*> storeItemsWithStorePriceInApp;
    InAppManager* inAppManager;
    engine::AppStoreService* appStore_ = nullptr;
    // The item each product was last asked for by, in this run.
    std::vector<std::pair<std::string, StoreItem*>> requests_;
    std::unique_ptr<InAppPurchaseRequests::Installation> requestsInstalled_;
};
