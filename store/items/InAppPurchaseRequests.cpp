/*
 * Refuses a purchase by logging the product id; the item is left untouched.
 */
#include "store/items/InAppPurchaseRequests.h"

#include "core/text/VDebug.h"

#include <string>

void NoInAppPurchaseRequests::BuyProductID(std::string_view productId, StoreItem*) {
    VDebug::LogError("No purchase service: " + std::string(productId) + " is not bought");
}
