#pragma once

#include "engine/core/Subscriptions.h"
#include "store/items/BuyButton_BASE.h"

#include <functional>

// Asks for a real-money purchase of its item (through InAppPurchaseRequests); the item is granted
// when the app store confirms it. Pressable once the app store has described the products.
class BuyButtonWithInApp final : public BuyButton_BASE {
public:
    std::function<void(int discountPercentage)> dealUI; // the deal badge; optional

    CurrencyType Currency() const override { return CurrencyType::InApp; }
    void Init(StoreItem* item, ReferenceManager* referenceManager) override;
    void SpendCurrency() override {}
    void DealWithInteractibility() override;
    bool IsUsersCurrencyEnoughToBuyRewards() const override;
    void DoSomethingWhenUsersCurrencyIsNotEnoughToBuyRewards() override;

    void OnEnable() override;
    void OnDisable() override;
    void OnClick() override;

private:
    void OnInAppInitialized(bool value);
    engine::Subscriptions inApp_;
};
