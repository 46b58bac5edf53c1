/*
 * Holds the arithmetic and texts shared by the price kinds. The base methods build on the virtual
 * Price, DiscountPercentage and CurrencyCode, so a kind that supplies these gets its discount and
 * both texts from here. Gold replaces the discount with a whole number.
 */
#include "store/items/StorePrice.h"

#include "core/data/GameContstansHolder_SO.h"
#include "core/text/CurrencyStringConverter.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <stdexcept>

std::string StorePrice::DefaultNumberText(double value) {
    // The shortest form of a double takes at most 24 characters, so the buffer is large enough.
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc()) return "NaN";
    return std::string(buffer, end);
}

// The factor is worked out in single precision, as the shown discounts always have been.
double StorePrice::DiscountedPrice() const {
    // For 10 percent the float factor is a hair short of -0.1, so a price of 100 comes out just
    // above 90.
    const float factor = static_cast<float>(DiscountPercentage()) * -0.01f;
    return Price() + Price() * static_cast<double>(factor);
}

std::string StorePrice::PriceWithCurrencyCode() const {
    return CurrencyCode() + " " + CurrencyStringConverter::ConvertCurrencyToString(Price());
}

std::string StorePrice::DiscountedPriceWithCurrencyCode() const {
    return CurrencyCode() + " " + DefaultNumberText(DiscountedPrice());
}

std::string StorePriceCash::CurrencyCode() const { return std::string(GameContstansHolder_SO::CashIconString); }

// At 15 percent off, 99 gold gives 84.15 and then 84. Five cost 420, because the truncation comes
// before the multiplication.
double StorePriceGold::DiscountedPrice() const {
    const double discounted = StorePrice::DiscountedPrice();
    // Converting NaN or an infinity to an integer is undefined, so those become 0 first.
    if (!std::isfinite(discounted)) return 0;
    return static_cast<double>(static_cast<std::int32_t>(std::trunc(discounted)));
}

std::string StorePriceGold::CurrencyCode() const { return std::string(GameContstansHolder_SO::GoldIconString); }

std::string StorePriceGold::DiscountedAndMultipliedPriceWithCurrencyCode(int buyPackAmount) const {
    return CurrencyCode() + " " + DefaultNumberText(DiscountedAndMultipliedPrice(buyPackAmount));
}

void StorePriceRewardedVideo::SetPrice(double) { throw std::logic_error("a rewarded-video price cannot be set"); }

std::string StorePriceRewardedVideo::CurrencyCode() const {
    return std::string(GameContstansHolder_SO::WatchVideoIconString);
}

void StorePriceFree::SetPrice(double) { throw std::logic_error("a free price cannot be set"); }
