#pragma once

#include <optional>
#include <string>

// What the app store sells a product as.
enum class InAppProductType : int { Consumable = 0, NonConsumable = 1, Subscription = 2 };

// The app store's data for one product, once the store has answered: its price in the player's
// currency (a decimal amount, kept as the exact text the store gave and as a double) and that
// currency's ISO code.
struct InAppProductStoreData {
    std::string localizedPriceText; // the decimal amount as the store wrote it, "4.99"
    double localizedPrice = 0;
    std::string isoCurrencyCode; // "EUR"
};

// One real-money product as the game authors it. The in-app layer fills its store data when the
// app store has described the product.
class InAppProduct_SO {
public:
    std::string name; // the asset's name
    InAppProductType productType = InAppProductType::Consumable;
    std::string StoreID;            // the product id at the app store
    std::string AttributionEventId; // the revenue event of the attribution service
    double DummyPrice = 0;          // the price the discounts are worked out from until the store answers

    bool HasStoreData() const { return product.has_value(); }
    const std::optional<InAppProductStoreData>& Product() const { return product; }
    // Sets the store's data from its decimal price text; false (and nothing set) for a text that is
    // no plain non-negative decimal number.
    bool SetStoreData(const std::string& localizedPriceText, const std::string& isoCurrencyCode);

    // The store's price, or DummyPrice while there is none.
    double PriceOrDummy() const { return product ? product->localizedPrice : DummyPrice; }

private:
    std::optional<InAppProductStoreData> product;
};
