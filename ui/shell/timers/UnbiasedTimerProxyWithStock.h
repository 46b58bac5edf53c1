#pragma once

#include "ui/shell/timers/UnbiasedTimerProxy_BASE.h"
#include "engine/core/Subscriptions.h"

class Stock_SO;

// A daily pack's countdown: hidden while the pack has stock, showing the time to the restock once the
// stock has run out, and refilling the stock when the restock comes.
class UnbiasedTimerProxyWithStock : public UnbiasedTimerProxy_BASE {
public:
    void SetStockSO(Stock_SO* stock) { stockSO = stock; }
    Stock_SO* StockSO() const { return stockSO; }

    void OnEnable() override;
    void OnDisable() override;
    void Tick(float deltaTime) override;
    void TimerIsDoneForUnbiasedObject() override;
    void DealWithFirstVisibility() override;

private:
    bool IsOutOfStock() const;
    void OnStockHasChanged(Stock_SO* stock);

    Stock_SO* stockSO = nullptr;
    engine::Subscriptions subscriptions_;
};
