#pragma once

#include "engine/core/Seam.h"

#include <string_view>

class NoInAppPurchaseRequests;
class StoreItem;

// How a real-money buy button asks for a purchase: the in-app layer installs itself here when it
// starts. The request only starts the purchase; the item is granted when the app store confirms it.
// Until something is installed, a request is refused with an error line and nothing is bought.
class InAppPurchaseRequests : public engine::Seam<InAppPurchaseRequests, NoInAppPurchaseRequests> {
public:
    virtual ~InAppPurchaseRequests() = default;
    // productId is the item's price's InAppProductID (the product on sale); item is the item the
    // button is bound to.
    virtual void BuyProductID(std::string_view productId, StoreItem* item) = 0;
};

class NoInAppPurchaseRequests final : public InAppPurchaseRequests {
public:
    void BuyProductID(std::string_view productId, StoreItem* item) override;
};
