#pragma once

#include "core/data/GameEnums.h"

#include <string>

// The price of one store item, in one of six kinds. In-game currencies write their icon first
// ("<sprite=0> 100"); real money writes the number first ("4.99 EUR").
class StorePrice {
public:
    virtual ~StorePrice() = default;

    virtual double Price() const = 0;
    // Only the cash and gold kinds can be repriced; the others throw std::logic_error.
    virtual void SetPrice(double value) = 0;
    // Price less DiscountPercentage, the factor worked out in single precision.
    virtual double DiscountedPrice() const;
    virtual CurrencyType Currency() const = 0;
    virtual int DiscountPercentage() const = 0; // 0 to 100
    virtual std::string CurrencyCode() const = 0;
    virtual std::string PriceWithCurrencyCode() const;
    virtual std::string DiscountedPriceWithCurrencyCode() const;

    // The default text of a number: the shortest text that reads back as the same double.
    static std::string DefaultNumberText(double value);
};

class StorePriceCash final : public StorePrice {
public:
    double price = 0;

    double Price() const override { return price; }
    void SetPrice(double value) override { price = value; }
    CurrencyType Currency() const override { return CurrencyType::Cash; }
    int DiscountPercentage() const override { return 0; }
    std::string CurrencyCode() const override;
};

class StorePriceGold final : public StorePrice {
public:
    double price = 0;
    bool IsBuy5DealAvailable = false;
    int buy5DealDiscountPercentage = 0;

    double Price() const override { return price; }
    void SetPrice(double value) override { price = value; }
    // Truncated toward zero to a whole number of gold.
    double DiscountedPrice() const override;
    CurrencyType Currency() const override { return CurrencyType::Gold; }
    int DiscountPercentage() const override { return IsBuy5DealAvailable ? buy5DealDiscountPercentage : 0; }
    std::string CurrencyCode() const override;

    double DiscountedAndMultipliedPrice(int buyPackAmount) const { return DiscountedPrice() * buyPackAmount; }
    std::string DiscountedAndMultipliedPriceWithCurrencyCode(int buyPackAmount) const;
};

class StorePriceRewardedVideo final : public StorePrice {
public:
    double Price() const override { return 0; }
    void SetPrice(double value) override;
    CurrencyType Currency() const override { return CurrencyType::RewardedVideo; }
    int DiscountPercentage() const override { return 0; }
    std::string CurrencyCode() const override;
};

class StorePriceFree final : public StorePrice {
public:
    double Price() const override { return 0; }
    void SetPrice(double value) override;
    CurrencyType Currency() const override { return CurrencyType::Free; }
    int DiscountPercentage() const override { return 0; }
    std::string CurrencyCode() const override { return ""; }
};
