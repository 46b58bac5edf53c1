#pragma once

#include "core/data/GameEnums.h"
#include "engine/core/Handle.h"
#include "ui/shell/buttons/Button_Base.h"

namespace engine {
class Text;
}
class ReferenceManager;
class StoreItem;

// A button that pays for one store item in one currency and grants it. A screen puts one of each
// kind it may need on its widgets and binds them to an item with Init; only the button of the
// item's currency is shown. A click tests the funds, closes the item detail, spends, grants and
// redraws; short funds ask for the insufficient-funds popup and spend nothing.
class BuyButton_BASE : public Button_Base {
public:
    engine::Handle<engine::Text> priceText; // the price label; optional

    virtual CurrencyType Currency() const = 0;
    // Binds the button to item and draws it; shown only when it pays in the item's currency.
    virtual void Init(StoreItem* item, ReferenceManager* referenceManager);
    virtual void GiveRewards();
    virtual void SetPriceText();
    virtual void SpendCurrency() = 0;
    virtual void DealWithInteractibility() = 0;
    virtual bool IsUsersCurrencyEnoughToBuyRewards() const = 0;
    virtual void DoSomethingWhenUsersCurrencyIsNotEnoughToBuyRewards() = 0;

    // The price label at full alpha or half, then the button's interactable flag.
    void SetInteractable(bool value) override;

    StoreItem* Item() const { return storeItem; }
    // Whether the last Init showed this button.
    bool IsShown() const { return isShown; }

    void OnClick() override;

protected:
    StoreItem* storeItem = nullptr;
    ReferenceManager* referenceManager = nullptr;

private:
    bool isShown = false;
};
