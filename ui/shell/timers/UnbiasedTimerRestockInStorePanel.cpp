/*
 * Runs the store's restock countdown and passes its events on to the pack proxies. InitFirstRun
 * shares the one countdown object with them, Tick drives them after the panel's own text, and a
 * finished run refills their stocks before the countdown starts again.
 */
#include "ui/shell/timers/UnbiasedTimerRestockInStorePanel.h"

#include "core/bootstrap/UnbiasedTimerObject.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/Stock_SO.h"
#include "core/events/EventManager.h"
#include "ui/shell/timers/UnbiasedTimerProxyWithStock.h"

const BoolVariable& UnbiasedTimerRestockInStorePanel::IsContainerPanelVisibleVariable() const {
    return GlobalVariablesHolder_SO::Instance().PanelVisibilityVariables().IsStorePanelVisible();
}

// The restock subscription is made once and kept: enabling again does not make a restock count twice.
void UnbiasedTimerRestockInStorePanel::OnEnable() {
    // OnDisable leaves this subscription in place, unlike the base version, and the flag keeps
    // later enables from repeating it.
    if (!listensForRestock_) {
        SubscribeTimerDone();
        listensForRestock_ = true;
    }
    stockSubscription_.Add(EventManager::OnStockHasChanged, this, &UnbiasedTimerRestockInStorePanel::OnStockHasChanged);
}

void UnbiasedTimerRestockInStorePanel::OnDisable() { stockSubscription_.Clear(); }

void UnbiasedTimerRestockInStorePanel::InitFirstRun(UnbiasedTimerManager& manager, GlobalVariablesHolder_SO&) {
    Forget();
    // A restock found due in this call can reach proxies that have no countdown yet: their stocks
    // are still refilled, while NewTextSetter returns without making a text.
    FindAndGetUnbiasedObjectFromManagerAndReferenceItToMyObject(manager);
    if (!savedUnbiasedTimedObject || savedUnbiasedTimedObject->Status() != UnbiasedTimerStatus::IN_PROG) return;
    for (UnbiasedTimerProxyWithStock* proxy : unbiasedTimerProxiesWithStockList)
        if (proxy) proxy->SetUnbiasedTimerObject(savedUnbiasedTimedObject, IsContainerPanelVisibleVariable());
}

void UnbiasedTimerRestockInStorePanel::Tick(float deltaTime) {
    UnbiasedTimerInfiniteUI_BASE::Tick(deltaTime);
    for (UnbiasedTimerProxyWithStock* proxy : unbiasedTimerProxiesWithStockList)
        if (proxy) proxy->Tick(deltaTime);
}

void UnbiasedTimerRestockInStorePanel::DealWithProxiesWhenTimeIsDone() {
    for (UnbiasedTimerProxyWithStock* proxy : unbiasedTimerProxiesWithStockList)
        if (proxy) proxy->TimerIsDoneForUnbiasedObject();
}

void UnbiasedTimerRestockInStorePanel::EventManager_OnTimerIsDoneForUnbiasedObject(UnbiasedTimerObject* unbiasedTimerObject) {
    // Without this check, the end of some other countdown would refill the daily packs.
    if (!IsHeld(unbiasedTimerObject)) return;
    // The endless base handler restarts the countdown but does not call the proxies, so the refill
    // is done here, ahead of the restart.
    DealWithProxiesWhenTimeIsDone();
    UnbiasedTimerInfiniteUI_BASE::EventManager_OnTimerIsDoneForUnbiasedObject(unbiasedTimerObject);
}

void UnbiasedTimerRestockInStorePanel::OnStockHasChanged(Stock_SO* stock) {
    if (textSetter) textSetter->UpdateTimer();
    // A stock that still has items needs no countdown text. An empty or null one updates every
    // proxy in the list, not just the one it belongs to.
    if (stock && stock->HasStock()) return;
    for (UnbiasedTimerProxyWithStock* proxy : unbiasedTimerProxiesWithStockList)
        if (proxy) proxy->UpdateTextSetter();
}
