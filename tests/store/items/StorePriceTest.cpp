// The six price kinds: what they charge, their discounts, and the texts the buy buttons show.
#include "core/data/GlobalVariablesHolder_SO.h"
#include "store/items/InAppProduct_SO.h"
#include "store/items/StorePrice.h"
#include "store/items/StorePriceInApp.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Resets the shared globals around each test, because the real-money test marks in-app purchases
// as initialized and that would otherwise carry over.
struct StorePriceTest : ::testing::Test {
    GlobalVariablesHolder_SO& globals = GlobalVariablesHolder_SO::Instance();
    StorePriceTest() { globals.SetToDefaultValues(); }
    ~StorePriceTest() override { globals.SetToDefaultValues(); }

    // Makes a product without store data. Until SetStoreData accepts a price, the dummy price is
    // what the percentages are worked out from.
    static InAppProduct_SO Product(const char* id, double dummy) {
        InAppProduct_SO product;
        product.StoreID = id;
        product.DummyPrice = dummy;
        return product;
    }
};

TEST_F(StorePriceTest, InGameCurrencyPricesAndTheirDiscounts) {
    struct Case {
        double price;
        bool buy5;
        int percentage;
        double discounted;
        double fiveAtDeal;
        const char* fiveText;
    };
    // The deal's factor is single precision and gold is whole: 33 at 10 % is 29, never 29.7.
    const Case cases[] = {
        {75, true, 20, 60, 300, "<sprite=0> 300"},
        {100, true, 20, 80, 400, "<sprite=0> 400"},
        {33, true, 10, 29, 145, "<sprite=0> 145"},
        {60, false, 20, 60, 300, "<sprite=0> 300"}, // no deal: no discount
    };
    // The discount is cut to whole gold for one item and multiplied afterwards. 33 at 10 % is 29
    // and five cost 145, where multiplying first would give 148. In the last row the percentage is
    // 20 but the deal is off, so 60 stays 60 and five cost 300.
    for (const Case& c : cases) {
        StorePriceGold gold;
        gold.price = c.price;
        gold.IsBuy5DealAvailable = c.buy5;
        gold.buy5DealDiscountPercentage = c.percentage;
        EXPECT_EQ(gold.Currency(), CurrencyType::Gold);
        // This comparison allows a few units in the last place of a double. A fraction left by the
        // single-precision factor would therefore fail the row.
        EXPECT_DOUBLE_EQ(gold.DiscountedPrice(), c.discounted) << c.price << " at " << c.percentage;
        EXPECT_DOUBLE_EQ(gold.DiscountedAndMultipliedPrice(5), c.fiveAtDeal);
        EXPECT_EQ(gold.DiscountedAndMultipliedPriceWithCurrencyCode(5), c.fiveText);
    }

    StorePriceGold gold;
    gold.price = 100;
    EXPECT_EQ(gold.PriceWithCurrencyCode(), "<sprite=0> 100");
    StorePriceCash cash;
    cash.price = 2500;
    EXPECT_EQ(cash.Currency(), CurrencyType::Cash);
    EXPECT_DOUBLE_EQ(cash.DiscountedPrice(), 2500);
    // rfind with position 0 tests for a prefix, so the sprite code and its space are fixed while
    // the way the number is written is left open.
    EXPECT_EQ(cash.PriceWithCurrencyCode().rfind("<sprite=1> ", 0), 0u) << cash.PriceWithCurrencyCode();
    cash.SetPrice(4000);
    EXPECT_DOUBLE_EQ(cash.Price(), 4000) << "the daily cash pack is repriced";

    StorePriceRewardedVideo video;
    StorePriceFree free;
    EXPECT_EQ(video.Currency(), CurrencyType::RewardedVideo);
    EXPECT_EQ(video.CurrencyCode(), "<sprite=2>");
    EXPECT_EQ(free.Currency(), CurrencyType::Free);
    EXPECT_EQ(free.CurrencyCode(), "");
    EXPECT_DOUBLE_EQ(video.Price() + free.Price(), 0);
    // A video or free offer has no amount to change, so setting one throws instead of being
    // ignored. Gold and cash prices carry a number, and the cash one was changed above.
    EXPECT_THROW(video.SetPrice(1), std::logic_error);
    EXPECT_THROW(free.SetPrice(1), std::logic_error);
}

TEST_F(StorePriceTest, RealMoneyPricesShowNotAvailableUntilTheProductsAreDescribedThenNumberAndCode) {
    InAppProduct_SO original = Product("gold.500", 9.99), discounted = Product("gold.500.d", 4.99),
                    extra = Product("gold.500.x", 2.99);
    StorePriceExtraDiscountedInApp price;
    price.originalInAppProductSo = &original;
    price.discountedInAppProductSo = &discounted;
    price.extraDiscountedInAppProductSo = &extra;
    EXPECT_THROW(price.SetPrice(1), std::logic_error);

    // Before the app store answers: "N/A", and the percentages from the fallback prices.
    EXPECT_EQ(price.PriceWithCurrencyCode(), "N/A");
    EXPECT_EQ(price.CurrencyCode(), "");
    struct Case {
        StoreItemInAppDiscountRatio ratio;
        int percentage;
        const char* id;
    };
    const Case cases[] = {
        {StoreItemInAppDiscountRatio::Original, 0, "gold.500"},
        {StoreItemInAppDiscountRatio::Discounted, 50, "gold.500.d"},
        {StoreItemInAppDiscountRatio::ExtraDiscounted, 70, "gold.500.x"}, // (int)70.07
    };
    // The percentage is cut, not rounded, and measured against the original product. 4.99 of 9.99
    // gives 100 - 49.95 = 50.05, so 50; 2.99 of 9.99 gives 70.07, so 70. The original has nothing
    // to compare with and shows 0.
    for (const Case& c : cases) {
        price.discountRatio = c.ratio;
        EXPECT_EQ(price.DiscountPercentage(), c.percentage);
        EXPECT_EQ(price.InAppProductID(), c.id);
    }
    // The ratio is still ExtraDiscounted from the last pass of the loop, yet the list holds all
    // three products: it does not depend on which one is on sale.
    EXPECT_EQ(price.AllInAppProducts(), (std::vector<InAppProduct_SO*>{&original, &discounted, &extra}));

    ASSERT_TRUE(original.SetStoreData("10.99", "EUR"));
    ASSERT_TRUE(extra.SetStoreData("3.49", "EUR"));
    // The comma makes the text unreadable as a price, so the call returns false and this product
    // keeps its fallback of 4.99. The last percentage below depends on that.
    EXPECT_FALSE(discounted.SetStoreData("4,99", "EUR")) << "no decimal number";
    globals.IsInAppInitialized().SetValue(true);
    EXPECT_EQ(price.PriceWithCurrencyCode(), "3.49 EUR") << "the product on sale, number first";
    // Both sides of the ratio must come from the store: 349 / 10.99 is 31.76, which leaves 68.24.
    // Setting the store's 3.49 against the fallback 9.99 would give 65.
    EXPECT_EQ(price.DiscountPercentage(), 68) << "the store's prices once it has them: (int)(100 - 349 / 10.99)";
    price.discountRatio = StoreItemInAppDiscountRatio::Original;
    EXPECT_EQ(price.PriceWithCurrencyCode(), "10.99 EUR");

    // The plain kind: the discounted product only while its discount is on.
    StorePriceInApp plain;
    // The steps below add one condition at a time: first the original alone, then a discounted
    // product with its switch off, then the switch on. Both conditions are needed before the price
    // leaves the original product.
    plain.originalInAppProductSo = &original;
    EXPECT_EQ(plain.DiscountPercentage(), 0) << "no discounted product";
    plain.discountedInAppProductSo = &discounted;
    EXPECT_EQ(plain.DiscountPercentage(), 0) << "discount off";
    plain.IsDiscountActive = true;
    EXPECT_EQ(plain.InAppProductID(), "gold.500.d");
    // 499 / 10.99 is 45.40, which leaves 54.60. It is cut to 54 where rounding would give 55. The
    // original's price comes from the store and the other from its fallback, so the two sources
    // can mix.
    EXPECT_EQ(plain.DiscountPercentage(), 54) << "discounted 4.99 (fallback) of 10.99";
    EXPECT_EQ(plain.AllInAppProducts(), (std::vector<InAppProduct_SO*>{&original, &discounted}));
}

} // namespace
