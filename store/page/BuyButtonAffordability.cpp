/*
 * Repaints a buy button according to whether its price can be paid. Currency events lead to
 * Refresh, which asks IsAffordable anew each time, so no result is stored that could go stale. The
 * subscriptions last from OnEnable to OnDisable.
 */
#include "store/page/BuyButtonAffordability.h"

#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "store/items/BuyButton_BASE.h"
#include "store/items/StoreItem.h"
#include "ui/shell/ScreenStyle.h"

// Every basket changes the cash: the buttons follow it only while the store is on screen, and
// catch up when it opens.
void BuyButtonAffordability::OnEnable() {
    // Keeps a repeated OnEnable from doubling the subscriptions.
    subscriptions_.Clear();
    const auto whileShown = [this](double) {
        if (GlobalVariablesHolder_SO::Instance().PanelVisibilityVariables().IsStorePanelVisible().Value()) Refresh();
    };
    subscriptions_.Add(EventManager::OnCashEarned, this, whileShown);
    subscriptions_.Add(EventManager::OnCashSpend, this, whileShown);
    subscriptions_.Add(EventManager::OnGoldEarned, this, whileShown);
    subscriptions_.Add(EventManager::OnGoldSpend, this, whileShown);
    subscriptions_.Add(UIEventManager::OnStorePanelOpened, this, [this] { Refresh(); });
    // Paints at once, even with the store hidden, so the look does not wait for the first event.
    Refresh();
}

bool BuyButtonAffordability::IsAffordable() const {
    const BuyButton_BASE* b = button.Get();
    // Without a button or an item there is no price to fall short of, so the normal look stays;
    // prices in other currencies are treated alike.
    if (!b || !b->Item()) return true;
    const CurrencyType currency = b->Currency();
    if (currency != CurrencyType::Cash && currency != CurrencyType::Gold) return true;
    return b->IsUsersCurrencyEnoughToBuyRewards();
}

void BuyButtonAffordability::Refresh() {
    const auto& p = ScreenStyle::Instance().palette;
    const bool affordable = IsAffordable();
    if (engine::Image* image = face.Get()) image->color = affordable ? faceColor : p.disabled;
    if (engine::Text* text = priceText.Get()) {
        const float alpha = text->color.a; // the button's own half alpha when it cannot be pressed
        text->color = affordable ? priceColor : p.warning;
        // The assigned colour brings its own alpha, so the saved one is put back afterwards.
        text->color.a = alpha;
    }
}
