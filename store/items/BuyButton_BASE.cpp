/*
 * Holds the behaviour shared by the buy buttons: binding to an item, the price label, the
 * pressable state and the click sequence. Subclasses name their currency and supply the funds
 * check, the spending and the state, which Init and OnClick call in a fixed order.
 */
#include "store/items/BuyButton_BASE.h"

#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/UIEventManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "store/items/StoreItem.h"

void BuyButton_BASE::Init(StoreItem* item, ReferenceManager* references) {
    storeItem = item;
    referenceManager = references;
    // An item can be offered to buttons of several currencies; only the one matching its price
    // stays active. A null item or price hides the button.
    isShown = item && item->StorePriceOf() && item->StorePriceOf()->Currency() == Currency();
    gameObject().SetActive(isShown);
    if (!isShown) return;
    SetPriceText();
    DealWithInteractibility();
}

void BuyButton_BASE::GiveRewards() {
    if (storeItem) storeItem->GiveRewards();
}

// Cash, gold and free prices are known at once; only a real-money price waits for the app store.
void BuyButton_BASE::SetPriceText() {
    engine::Text* label = priceText.Get();
    if (!label || !storeItem || !storeItem->StorePriceOf()) return;
    const StorePrice& price = *storeItem->StorePriceOf();
    if (price.Currency() == CurrencyType::InApp && !GlobalVariablesHolder_SO::Instance().IsInAppInitialized().Value()) return;
    label->SetText(price.PriceWithCurrencyCode());
}

void BuyButton_BASE::SetInteractable(bool value) {
    // Only the label's alpha changes, to half when disabled, so its colour is kept.
    if (engine::Text* label = priceText.Get()) label->color.a = value ? 1.0f : 0.5f;
    Button_Base::SetInteractable(value);
}

void BuyButton_BASE::OnClick() {
    if (!storeItem) return;
    if (!IsUsersCurrencyEnoughToBuyRewards()) {
        DoSomethingWhenUsersCurrencyIsNotEnoughToBuyRewards();
        return;
    }
    UIEventManager::CloseStoreItemDetailPanel();
    // Spending comes before the grant because the grant's flush also saves the pending gold and
    // stock records.
    SpendCurrency();
    GiveRewards();
    // The purchase may have used the last unit: with stock going from 1 to 0, this call disables a
    // stock button.
    DealWithInteractibility();
    Button_Base::OnClick();
}
