/*
 * Shows or hides two parts of the store item popup: the footer for a random pack and the countdown
 * to a sold-out item's restock. The countdown starts from Init or from a stock change event, which
 * both lead to ShowRestockCountdown, and ends when its timer reports done. Tick does nothing while
 * there is no text setter. isPanelVisible has to be set before Init, or the countdown stays
 * hidden.
 */
#include "store/page/StoreDetailInfoItems.h"

#include "core/bootstrap/UnbiasedTimerObject.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/Stock_SO.h"
#include "core/events/EventManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "store/items/StoreItem.h"
#include "store/packs/Pack_Random_SO.h"
#include "ui/shell/timers/UnbiasedTimerTextSetter.h"

void FooterTextUI::Init(const StoreItem* item) {
    if (!item) return;
    // A reward ahead of the first random pack hides the footer, and that pack then shows it and
    // ends the loop: with the rewards {gold, random pack} the panel is hidden, then shown.
    for (const auto& reward : item->rewards) {
        const auto* pack = dynamic_cast<const PackStoreReward*>(reward.get());
        if (pack && dynamic_cast<const Pack_Random_SO*>(pack->pack)) {
            if (engine::Text* text = textItem.Get())
                if (const PlayerUIElementsForRarity* colours = item->UIElementsForStoreItem()) text->color = colours->footerTexColor;
            ShowPanel(true);
            if (engine::Button* b = button.Get()) b->gameObject().SetActive(true);
            return;
        }
        ShowPanel(false);
        if (engine::Button* b = button.Get()) b->gameObject().SetActive(false);
    }
}

StockPanelUI::~StockPanelUI() = default;

void StockPanelUI::Init(StoreItem* item) {
    storeItem = item;
    Stock_SO* stock = item && item->hasStock ? item->StockSO() : nullptr;
    if (!stock || stock->HasStock()) {
        textSetter.reset();
        ShowPanel(false);
        return;
    }
    ShowRestockCountdown();
}

void StockPanelUI::ShowRestockCountdown() {
    if (!storeItem) return;
    const std::string_view name = UnbiasedTimerSaveName(storeItem->SaveNameOfUnbiasedTimerIfStockHasFinished());
    // The old timer is let go first, so a name with no match in the list ends in the hidden state
    // below instead of counting the previous item's timer.
    unbiasedTimerObject.reset();
    for (const auto& timer : GlobalVariablesHolder_SO::Instance().UnbiasedTimerList())
        if (timer && timer->SaveName() == name) unbiasedTimerObject = timer;
    // No restock countdown to show: the panel stays hidden rather than counting nothing.
    if (!unbiasedTimerObject || !isPanelVisible) {
        textSetter.reset();
        ShowPanel(false);
        return;
    }
    textSetter = std::make_unique<UnbiasedTimerTextSetter>(unbiasedTimerObject, timerTextElements, *isPanelVisible);
    ShowPanel(true);
}

void StockPanelUI::Tick(float deltaTime) {
    if (textSetter) textSetter->Tick(deltaTime);
}

void StockPanelUI::InitOnEnable() {
    subscriptions_.Clear();
    subscriptions_.Add(EventManager::OnStockHasChanged, this, &StockPanelUI::OnStockHasChanged);
    subscriptions_.Add(EventManager::OnTimerIsDoneForUnbiasedObject, this, &StockPanelUI::OnTimerIsDone);
}

void StockPanelUI::InitOnDisable() { subscriptions_.Clear(); }

void StockPanelUI::OnStockHasChanged(Stock_SO* stock) {
    // Reacts just to the item's stock running out; hiding the panel again is left to
    // OnTimerIsDone.
    if (storeItem && stock && stock == storeItem->StockSO() && !stock->HasStock()) ShowRestockCountdown();
}

void StockPanelUI::OnTimerIsDone(UnbiasedTimerObject* timer) {
    // While a timer is held, the end of a different one leaves the panel alone.
    if (unbiasedTimerObject && timer != unbiasedTimerObject.get()) return;
    textSetter.reset();
    ShowPanel(false);
}
