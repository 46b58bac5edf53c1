#pragma once

#include "store/items/BuyButton_BASE.h"
#include "store/items/StoreItemEnums.h"

#include <functional>

// Pays in gold for one item or, with the buy-5 deal, five at the deal's price.
class BuyButtonWithGold final : public BuyButton_BASE {
public:
    BuyPackAmount buyPackAmount = BuyPackAmount::Buy_1;
    // The deal badge (shown with the price's discount) and the featured marker, drawn by the screen
    // that carries the button; both optional.
    std::function<void(int discountPercentage)> dealUI;
    std::function<void(StoreItem* item)> featuredUI;

    CurrencyType Currency() const override { return CurrencyType::Gold; }
    void Init(StoreItem* item, ReferenceManager* referenceManager) override;
    void GiveRewards() override;
    void SetPriceText() override;
    void SpendCurrency() override;
    void DealWithInteractibility() override {}
    bool IsUsersCurrencyEnoughToBuyRewards() const override;
    void DoSomethingWhenUsersCurrencyIsNotEnoughToBuyRewards() override;

    // What a click spends: the price, or five at the deal's price.
    double PriceToSpend() const;

    void OnClick() override;
};
