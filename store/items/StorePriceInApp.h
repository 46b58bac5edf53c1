#pragma once

#include "store/items/StoreItemEnums.h"
#include "store/items/StorePrice.h"

#include <vector>

class InAppProduct_SO;

// A real-money price: the price of the product on sale, as the app store gives it. Its text is
// "N/A" until the app store has described the products.
class StorePriceInApp : public StorePrice {
public:
    InAppProduct_SO* originalInAppProductSo = nullptr;
    InAppProduct_SO* discountedInAppProductSo = nullptr;
    bool IsDiscountActive = false;

    // Read only once the products are described (the store's price; 0 for a product it has not).
    double Price() const override;
    void SetPrice(double value) override;
    CurrencyType Currency() const override { return CurrencyType::InApp; }
    int DiscountPercentage() const override;
    // The original product's ISO currency code; "" until the store has described it.
    std::string CurrencyCode() const override;
    std::string PriceWithCurrencyCode() const override;
    std::string DiscountedPriceWithCurrencyCode() const override;

    // Of the product on sale.
    std::string InAppProductID() const;
    std::string AttributionEventId() const;
    // Every product of the price: the original, then the discounted and extra-discounted ones set.
    virtual std::vector<InAppProduct_SO*> AllInAppProducts() const;
    virtual const InAppProduct_SO* ActiveProduct() const;
};

// A real-money price with a third product; an offer chooses which of the three is on sale.
class StorePriceExtraDiscountedInApp final : public StorePriceInApp {
public:
    InAppProduct_SO* extraDiscountedInAppProductSo = nullptr;
    StoreItemInAppDiscountRatio discountRatio = StoreItemInAppDiscountRatio::Original;

    int DiscountPercentage() const override;
    std::vector<InAppProduct_SO*> AllInAppProducts() const override;
    const InAppProduct_SO* ActiveProduct() const override;
};
