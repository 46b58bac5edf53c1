#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Subscriptions.h"
#include "store/items/BuyButton_BASE.h"

#include <string>

namespace engine {
class GameObject;
class Text;
} // namespace engine
class Stock_SO;
struct RewardedButtonTextSetter;

// A button for an item that may have a limited stock: a purchase spends one unit first, and the
// button can be pressed only while the stock lasts. An item without stock is never limited.
class BuyButtonWithStock_BASE : public BuyButton_BASE {
public:
    void Init(StoreItem* item, ReferenceManager* referenceManager) override;
    // One unit of the stock, when the item has one.
    void SpendCurrency() override;

    // A sold-out item is not bought again.
    void OnClick() override;
    void OnEnable() override;
    void OnDisable() override;

    Stock_SO* StockSO() const { return stockSO; }

protected:
    bool StockLasts() const;
    Stock_SO* stockSO = nullptr;

private:
    void OnStockHasChanged(Stock_SO* stock);
    engine::Subscriptions stock_;
};

// Pays in cash.
class BuyButtonWithCash final : public BuyButtonWithStock_BASE {
public:
    CurrencyType Currency() const override { return CurrencyType::Cash; }
    void SpendCurrency() override;
    void DealWithInteractibility() override;
    bool IsUsersCurrencyEnoughToBuyRewards() const override;
    void DoSomethingWhenUsersCurrencyIsNotEnoughToBuyRewards() override;
};

// Takes nothing but a unit of stock.
class BuyButtonWithFree final : public BuyButtonWithStock_BASE {
public:
    CurrencyType Currency() const override { return CurrencyType::Free; }
    void SetPriceText() override {}
    void DealWithInteractibility() override;
    bool IsUsersCurrencyEnoughToBuyRewards() const override { return true; }
    void DoSomethingWhenUsersCurrencyIsNotEnoughToBuyRewards() override {}
};

// Pays with a watched rewarded video (at once with no-ads owned).
class BuyButtonWithRewardedVideo final : public BuyButtonWithStock_BASE {
public:
    engine::Handle<engine::Text> infoTextLocalize;           // optional; the video hint
    engine::Handle<engine::GameObject> infoTextObject;       // optional; shown with the hint
    RewardedButtonTextSetter* rewardedButtonTextSetter = nullptr; // optional; video or no-ads label

    CurrencyType Currency() const override { return CurrencyType::RewardedVideo; }
    void Init(StoreItem* item, ReferenceManager* referenceManager) override;
    void GiveRewards() override;
    void SetPriceText() override {}
    void DealWithInteractibility() override;
    bool IsUsersCurrencyEnoughToBuyRewards() const override;
    void DoSomethingWhenUsersCurrencyIsNotEnoughToBuyRewards() override;
    // The stock and the ads decide; value is not used.
    void SetInteractable(bool value) override;

    void OnEnable() override;
    void OnDisable() override;
    void OnClick() override;

    // The info text's term shown now; "" while it is hidden.
    const std::string& InfoTerm() const { return infoTerm; }

private:
    void OnRewardedVideoReady();
    bool ComputeInteractable() const;
    std::string infoTerm;
    engine::Subscriptions ready_;
};
