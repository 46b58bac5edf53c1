/*
 * Ties a proxy's countdown to a stock: running out shows and ticks it, and the done step refills
 * the stock and hides it again.
 */
#include "ui/shell/timers/UnbiasedTimerProxyWithStock.h"

#include "core/data/Stock_SO.h"
#include "core/events/EventManager.h"

void UnbiasedTimerProxyWithStock::OnEnable() {
    subscriptions_.Add(EventManager::OnStockHasChanged, this, &UnbiasedTimerProxyWithStock::OnStockHasChanged);
}

void UnbiasedTimerProxyWithStock::OnDisable() { subscriptions_.Clear(); }

// Without a stock this is false, so the countdown is neither shown nor ticked.
bool UnbiasedTimerProxyWithStock::IsOutOfStock() const { return stockSO && !stockSO->HasStock(); }

void UnbiasedTimerProxyWithStock::OnStockHasChanged(Stock_SO* stock) {
    if (stock == stockSO && IsOutOfStock()) ActivateTimer();
}

void UnbiasedTimerProxyWithStock::Tick(float deltaTime) {
    if (IsOutOfStock()) UnbiasedTimerProxy_BASE::Tick(deltaTime);
}

void UnbiasedTimerProxyWithStock::DealWithFirstVisibility() {
    if (IsOutOfStock()) ActivateTimer();
}

void UnbiasedTimerProxyWithStock::TimerIsDoneForUnbiasedObject() {
    if (stockSO) stockSO->RefillStockToDefaultValue();
    // Hiding comes last, so the objects end up hidden even if a stock event during the refill
    // activated the timer.
    UnbiasedTimerProxy_BASE::TimerIsDoneForUnbiasedObject();
}
