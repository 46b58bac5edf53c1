/*
 * Sells an item for gold, singly or as a pack of five. The click sequence is the base class's;
 * this class supplies the amount, the funds check and the spending, all based on buyPackAmount.
 * PriceToSpend serves both the check and the spending, so the sum compared with the player's gold
 * is the sum taken. Clicks on the known cash packs are also reported to analytics.
 */
#include "store/items/BuyButtonWithGold.h"

#include "core/analytics/GameAnalytics.h"
#include "core/data/CurrencyManager_SO.h"
#include "core/events/UIEventManager.h"
#include "engine/ui/Text.h"
#include "store/items/StoreItem.h"

#include <optional>
#include <string_view>
#include <utility>

namespace {

// The cash packs sold for gold, reported by their item's asset name.
std::optional<ButtonClickType> CashPackClick(std::string_view itemName) {
    static constexpr std::pair<std::string_view, ButtonClickType> kClicks[] = {
        {"Cash Pack 01 Store Item", ButtonClickType::Cash15Minutes}, {"Cash Pack 02 Store Item", ButtonClickType::Cash45Minutes},
        {"Cash Pack 03 Store Item", ButtonClickType::Cash90Minutes}, {"Cash Pack 04 Store Item", ButtonClickType::Cash5Hours},
        {"Cash Pack 05 Store Item", ButtonClickType::Cash15Hours},
    };
    // The match is exact, so an item whose asset name is not in the table is sold as usual but its
    // click is not reported.
    for (const auto& [name, click] : kClicks)
        if (name == itemName) return click;
    return std::nullopt;
}

const StorePriceGold* GoldPrice(const StoreItem* item) {
    return item ? dynamic_cast<const StorePriceGold*>(item->StorePriceOf()) : nullptr;
}

} // namespace

void BuyButtonWithGold::Init(StoreItem* item, ReferenceManager* references) {
    BuyButton_BASE::Init(item, references);
    // Past this point the item and its price are known to be non-null, since the base shows the
    // button only for a price in gold.
    if (!IsShown()) return;
    if (dealUI) dealUI(item->StorePriceOf()->DiscountPercentage());
    if (featuredUI) featuredUI(item);
}

void BuyButtonWithGold::GiveRewards() {
    // The enumerator's numeric value is handed on as the amount, so the values of BuyPackAmount
    // carry meaning and cannot be renumbered freely.
    if (storeItem) storeItem->GiveRewards(static_cast<int>(buyPackAmount));
}

void BuyButtonWithGold::SetPriceText() {
    engine::Text* label = priceText.Get();
    if (!label || !storeItem || !storeItem->StorePriceOf()) return;
    if (buyPackAmount == BuyPackAmount::Buy_5) {
        if (const StorePriceGold* gold = GoldPrice(storeItem)) label->SetText(gold->DiscountedAndMultipliedPriceWithCurrencyCode(5));
        return;
    }
    label->SetText(storeItem->StorePriceOf()->PriceWithCurrencyCode());
}

// For Buy_5 a discounted price of 80 gives 80 * 5 = 400 gold; otherwise the item's plain Price()
// is used. The label in SetPriceText makes the same choice and must change together with this.
double BuyButtonWithGold::PriceToSpend() const {
    if (!storeItem || !storeItem->StorePriceOf()) return 0;
    const StorePriceGold* gold = GoldPrice(storeItem);
    if (buyPackAmount == BuyPackAmount::Buy_5 && gold) return gold->DiscountedPrice() * 5;
    return storeItem->StorePriceOf()->Price();
}

bool BuyButtonWithGold::IsUsersCurrencyEnoughToBuyRewards() const {
    return PriceToSpend() <= CurrencyManager_SO::Instance().TotalGoldAmount();
}

void BuyButtonWithGold::DoSomethingWhenUsersCurrencyIsNotEnoughToBuyRewards() {
    UIEventManager::OpenInsufficientFundsPopup(CurrencyType::Gold);
    UIEventManager::CloseStoreItemDetailPanel();
}

// The gold record is written here and made durable by the flush of the grant that follows.
void BuyButtonWithGold::SpendCurrency() { CurrencyManager_SO::Instance().SpendGold(PriceToSpend(), false); }

void BuyButtonWithGold::OnClick() {
    BuyButton_BASE::OnClick();
    if (!storeItem) return;
    // Runs after the base has handled the click, whether or not the gold was enough, so it counts
    // clicks and not sales.
    if (const auto click = CashPackClick(storeItem->name)) GameAnalytics::Current().LogButtonClick(*click);
}
