/*
 * Fills the store's small value widgets and hides those with nothing to show. A widget's Init sets
 * its text or picture where it has one, then goes through ShowPanel, so value and visibility
 * change together. Currency rewards take the same path as prices: the rewards are joined into one
 * line, which PriceUI then shows or hides like a price.
 */
#include "store/page/StoreInfoItems.h"

#include "core/events/UIEventManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "store/items/StoreItem.h"
#include "store/packs/Pack_Featured_SO.h"
#include "ui/shell/LayoutHelperManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

bool IsBlank(const std::string& text) {
    // An empty string counts as blank, since all_of holds over no characters. The unsigned char
    // matters: isspace is undefined for the negative values that a signed char can hold.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

} // namespace

void StoreInfoItemBase::ShowPanel(bool show) {
    engine::GameObject* target = panel ? panel.Get() : &gameObject();
    target->SetActive(show);
}

bool StoreInfoItemBase::IsPanelShown() const {
    // The same choice of object as in ShowPanel, so the answer is about the object it switches.
    const engine::GameObject* target = panel ? panel.Get() : &gameObject();
    return target->activeSelf();
}

void PriceUI::Init(const std::string& text) {
    if (IsBlank(text)) {
        ShowPanel(false);
        return;
    }
    SetDealText(text);
    ShowPanel(true);
}

void PriceUI::SetDealText(const std::string& text) {
    if (engine::Text* label = priceText.Get()) label->SetText(text);
}

std::string CurrencyRewardUI::RewardsLine(const StoreItem& item) {
    std::string line;
    for (const auto& reward : item.rewards) {
        if (!reward) continue;
        // Waiting for earlier text keeps a null reward from leaving a stray separator: "100",
        // null, "5" gives "100 + 5".
        if (!line.empty()) line += " + ";
        line += reward->RewardToGiveString();
    }
    return line;
}

void CurrencyRewardUI::Init(StoreItem* item) {
    if (!storeItem) storeItem = item;
    // Without this, a second Init would subscribe again and draw twice at each opening.
    subscriptions_.Clear();
    subscriptions_.Add(UIEventManager::OnStorePanelOpened, this, &CurrencyRewardUI::Draw);
    Draw();
}

void CurrencyRewardUI::Draw() {
    // The class is named because this class's own Init hides the one that takes text.
    if (storeItem) PriceUI::Init(RewardsLine(*storeItem));
}

void DealUI::Init(float percent) {
    if (percent != 0)
        if (engine::Text* label = dealText.Get()) label->SetParameter("0", std::to_string(static_cast<int>(std::lround(percent))));
    ShowPanel(percent != 0);
}

void GrantsUpToCardsUI::Init(int n) {
    if (n != 0)
        if (engine::Text* label = text.Get()) label->SetParameter("0", std::to_string(n));
    ShowPanel(n != 0);
}

void StockUI::InitAlways(int count) {
    if (engine::Image* background = backgroundImage.Get()) background->sprite = count != 0 ? inStockSprite : outOfStockSprite;
    SetStockText(count);
    ShowPanel(true);
}

void StockUI::SetStockText(int count) {
    if (LayoutHelperManager* layouts = layoutHelperManager.Get()) layouts->SetLayoutGroupsActive(true);
    engine::Image* background = backgroundImage.Get();
    engine::Text* label = stockText.Get();
    if (count <= 0) {
        if (background) background->SetEnabled(true);
        if (label) {
            label->gameObject().SetActive(true);
            label->SetTerm("OUT_OF_STOCK");
        }
        return;
    }
    if (background) background->SetEnabled(false);
    if (label) {
        label->gameObject().SetActive(false);
        label->SetTerm("STOCK");
        label->SetParameter("0", std::to_string(count));
    }
}

void FeaturedUI::Init(const StoreItem* item) {
    if (!item) return;
    for (const auto& reward : item->rewards) {
        const auto* pack = dynamic_cast<const PackStoreReward*>(reward.get());
        // A null pack casts to null and so is not featured. The return keeps a later reward from
        // hiding the panel again.
        if (pack && dynamic_cast<const Pack_Featured_SO*>(pack->pack)) {
            ShowPanel(true);
            return;
        }
        ShowPanel(false);
    }
}
