#pragma once

#include "ui/shell/timers/UnbiasedTimerInfiniteUI_BASE.h"

#include <vector>

class Stock_SO;
class UnbiasedTimerProxyWithStock;

// The store's endless restock countdown (the daily packs'), shown by each daily pack through its
// proxy. It keeps listening for the restock while the store is closed, so that a restock that falls
// then still refills the stocks.
class UnbiasedTimerRestockInStorePanel : public UnbiasedTimerInfiniteUI_BASE {
public:
    std::vector<UnbiasedTimerProxyWithStock*> unbiasedTimerProxiesWithStockList;

    const BoolVariable& IsContainerPanelVisibleVariable() const override;
    void OnEnable() override;
    void OnDisable() override;
    void InitFirstRun(UnbiasedTimerManager& manager, GlobalVariablesHolder_SO& globalVariables) override;
    void Tick(float deltaTime) override;
    void EventManager_OnTimerIsDoneForUnbiasedObject(UnbiasedTimerObject* unbiasedTimerObject) override;
    void DealWithProxiesWhenTimeIsDone() override;

private:
    void OnStockHasChanged(Stock_SO* stock);

    bool listensForRestock_ = false;
    engine::Subscriptions stockSubscription_;
};
