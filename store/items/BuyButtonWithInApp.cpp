/*
 * Requests a real-money purchase and leaves the grant to the app store's confirmation. The button
 * depends on the shared flag that says the products are described: it sets the pressable state and
 * stands in for the funds check. Init reads that flag directly, and the initialized event
 * refreshes price and state if the flag is raised later. OnClick replaces the base sequence
 * entirely, so neither SpendCurrency nor GiveRewards runs from a click.
 */
#include "store/items/BuyButtonWithInApp.h"

#include "core/analytics/GameAnalytics.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "core/text/VDebug.h"
#include "engine/core/GameObject.h"
#include "store/items/InAppPurchaseRequests.h"
#include "store/items/StoreItem.h"
#include "store/items/StorePriceInApp.h"

#include <optional>
#include <string_view>
#include <utility>

namespace {

// The gold packs sold for real money, reported by their item's asset name.
std::optional<ButtonClickType> GoldPackClick(std::string_view itemName) {
    static constexpr std::pair<std::string_view, ButtonClickType> kClicks[] = {
        {"Gold Pack 01 Store Item", ButtonClickType::Gold500},  {"Gold Pack 02 Store Item", ButtonClickType::Gold1200},
        {"Gold Pack 03 Store Item", ButtonClickType::Gold2000}, {"Gold Pack 04 Store Item", ButtonClickType::Gold5000},
        {"Gold Pack 05 Store Item", ButtonClickType::Gold10000},
    };
    // Names are compared exactly; any other item yields no click type and is left out of the
    // report.
    for (const auto& [name, click] : kClicks)
        if (name == itemName) return click;
    return std::nullopt;
}

bool ProductsDescribed() { return GlobalVariablesHolder_SO::Instance().IsInAppInitialized().Value(); }

} // namespace

void BuyButtonWithInApp::Init(StoreItem* item, ReferenceManager* references) {
    VDebug::Log("BuyButtonWithInApp - Init" + gameObject().name());
    BuyButton_BASE::Init(item, references);
    // IsShown guarantees that the item and its price exist, so the price is used here without a
    // check.
    if (IsShown() && dealUI) dealUI(item->StorePriceOf()->DiscountPercentage());
}

// The label keeps its colour: only the button's flag follows the products.
void BuyButtonWithInApp::DealWithInteractibility() { Button_Base::SetInteractable(ProductsDescribed()); }

// The player's real money cannot be checked here, so "enough" means only that the store can take a
// request.
bool BuyButtonWithInApp::IsUsersCurrencyEnoughToBuyRewards() const { return ProductsDescribed(); }

void BuyButtonWithInApp::DoSomethingWhenUsersCurrencyIsNotEnoughToBuyRewards() {
    // Reached when a click arrives before the products are described; it is logged and no request
    // is made.
    VDebug::LogError("DoSomethingWhenUsersCurrencyIsNotEnoughToBuyRewards()");
}

void BuyButtonWithInApp::OnEnable() {
    BuyButton_BASE::OnEnable();
    // Subscribed only while enabled and cleared in OnDisable, so a disabled button gets no
    // notices.
    inApp_.Add(EventManager::OnInAppInitialized, this, &BuyButtonWithInApp::OnInAppInitialized);
}

void BuyButtonWithInApp::OnDisable() {
    BuyButton_BASE::OnDisable();
    inApp_.Clear();
}

void BuyButtonWithInApp::OnInAppInitialized(bool value) {
    // A false value means the store is unavailable: the label and the pressable state stay as they
    // were.
    if (!value || !storeItem) return;
    VDebug::Log("BuyButtonWithInApp - EventManagerOnOnInAppInitialized" + gameObject().name());
    SetPriceText(); // the label waited for the products
    DealWithInteractibility();
}

// Only asks: nothing is spent or granted until the app store confirms the purchase.
void BuyButtonWithInApp::OnClick() {
    if (!storeItem) return;
    if (!IsUsersCurrencyEnoughToBuyRewards()) {
        DoSomethingWhenUsersCurrencyIsNotEnoughToBuyRewards();
        return;
    }
    const auto* price = dynamic_cast<const StorePriceInApp*>(storeItem->StorePriceOf());
    // An item whose price is not a real-money one has no product id to ask for, so the click ends
    // here with the panel still open.
    if (!price) return;
    UIEventManager::CloseStoreItemDetailPanel();
    InAppPurchaseRequests::Current().BuyProductID(price->InAppProductID(), storeItem);
    // Reported when the purchase is requested, so requests that later fail or stay pending are
    // counted too.
    if (const auto click = GoldPackClick(storeItem->name)) GameAnalytics::Current().LogButtonClick(*click);
}
