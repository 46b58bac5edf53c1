/*
 * Chooses which app-store product a real-money item sells at the moment and reads the price and
 * ids from that choice. Price, InAppProductID and AttributionEventId share ActiveProduct, which
 * keeps the amount, the product bought and the revenue event in step. Amounts need the store's
 * data, while percentages fall back on the authored prices and so can be shown earlier.
 */
#include "store/items/StorePriceInApp.h"

#include "core/data/GlobalVariablesHolder_SO.h"
#include "store/items/InAppProduct_SO.h"

#include <stdexcept>

namespace {

bool ProductsDescribed() { return GlobalVariablesHolder_SO::Instance().IsInAppInitialized().Value(); }

// (int)(100 - part x 100 / whole), truncated toward zero; 0 without a whole to divide by.
int PercentOff(const InAppProduct_SO& part, const InAppProduct_SO& whole) {
    // With a whole of 2.99 and a part of 0.99 the result is 66.89, cut to 66.
    const double wholePrice = whole.PriceOrDummy();
    if (wholePrice <= 0) return 0;
    return static_cast<int>(100.0 - part.PriceOrDummy() * 100.0 / wholePrice);
}

} // namespace

// An active discount without a discounted product falls back to the original, and the result is
// null only when that is missing too.
const InAppProduct_SO* StorePriceInApp::ActiveProduct() const {
    return IsDiscountActive && discountedInAppProductSo ? discountedInAppProductSo : originalInAppProductSo;
}

// Gives 0 until the store has described the product; DummyPrice is deliberately not used here, so
// an authored figure is never passed off as the real amount.
double StorePriceInApp::Price() const {
    const InAppProduct_SO* product = ActiveProduct();
    return product && product->HasStoreData() ? product->Product()->localizedPrice : 0;
}

void StorePriceInApp::SetPrice(double) { throw std::logic_error("a real-money price comes from the app store and cannot be set"); }

int StorePriceInApp::DiscountPercentage() const {
    if (!IsDiscountActive || !discountedInAppProductSo || !originalInAppProductSo) return 0;
    return PercentOff(*discountedInAppProductSo, *originalInAppProductSo);
}

// The code is read from the original product even while the discounted one is on sale, so it stays
// empty until the original has store data.
std::string StorePriceInApp::CurrencyCode() const {
    if (!originalInAppProductSo || !originalInAppProductSo->HasStoreData()) return "";
    return originalInAppProductSo->Product()->isoCurrencyCode;
}

std::string StorePriceInApp::PriceWithCurrencyCode() const {
    if (!ProductsDescribed()) return "N/A";
    return DefaultNumberText(Price()) + " " + CurrencyCode();
}

std::string StorePriceInApp::DiscountedPriceWithCurrencyCode() const {
    return DefaultNumberText(DiscountedPrice()) + " " + CurrencyCode();
}

std::string StorePriceInApp::InAppProductID() const {
    const InAppProduct_SO* product = ActiveProduct();
    return product ? product->StoreID : "";
}

std::string StorePriceInApp::AttributionEventId() const {
    const InAppProduct_SO* product = ActiveProduct();
    return product ? product->AttributionEventId : "";
}

// Lists the discounted product whether or not the discount is active, original first, leaving out
// null ones.
std::vector<InAppProduct_SO*> StorePriceInApp::AllInAppProducts() const {
    std::vector<InAppProduct_SO*> products;
    if (originalInAppProductSo) products.push_back(originalInAppProductSo);
    if (discountedInAppProductSo) products.push_back(discountedInAppProductSo);
    return products;
}

// There is no fallback to the original here: a ratio whose product is missing gives null.
const InAppProduct_SO* StorePriceExtraDiscountedInApp::ActiveProduct() const {
    switch (discountRatio) {
    case StoreItemInAppDiscountRatio::Discounted: return discountedInAppProductSo;
    case StoreItemInAppDiscountRatio::ExtraDiscounted: return extraDiscountedInAppProductSo;
    case StoreItemInAppDiscountRatio::Original: break;
    }
    return originalInAppProductSo;
}

// Both ratios are measured against the original, never against each other. With products at 9.99,
// 4.99 and 1.99, Discounted gives 50 and ExtraDiscounted gives 80.
int StorePriceExtraDiscountedInApp::DiscountPercentage() const {
    if (!originalInAppProductSo) return 0;
    switch (discountRatio) {
    case StoreItemInAppDiscountRatio::Discounted:
        return discountedInAppProductSo ? PercentOff(*discountedInAppProductSo, *originalInAppProductSo) : 0;
    case StoreItemInAppDiscountRatio::ExtraDiscounted:
        return extraDiscountedInAppProductSo ? PercentOff(*extraDiscountedInAppProductSo, *originalInAppProductSo) : 0;
    case StoreItemInAppDiscountRatio::Original: break;
    }
    return 0;
}

// The extra-discounted product comes last, after those of the base list, whatever the current
// ratio.
std::vector<InAppProduct_SO*> StorePriceExtraDiscountedInApp::AllInAppProducts() const {
    std::vector<InAppProduct_SO*> products = StorePriceInApp::AllInAppProducts();
    if (extraDiscountedInAppProductSo) products.push_back(extraDiscountedInAppProductSo);
    return products;
}
