#pragma once

#include "core/data/GameEnums.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscriptions.h"
#include "ui/shell/Queue_Object_Panel_Base.h"

class BoolVariable;
class LayoutHelperManager;
class PageAnchorController;
class ReferenceManager;
class StoreManager;

// The store: one full panel with the page of store fronts and its section tabs. It opens on the
// packs section, or on the currencies section when a purchase lacked funds.
class StorePanel : public Queue_Object_Panel_Base {
public:
    ReferenceManager* referenceManager = nullptr;
    StoreManager* storeManager = nullptr;
    engine::Handle<PageAnchorController> pageAnchorController;
    engine::Handle<LayoutHelperManager> layoutHelperManager;
    BoolVariable* isStorePanelVisible = nullptr;

    void Init(ReferenceManager& referenceManager);
    void AddPanelToQueue(QueueType type) override { AddToQueue(type); }
    void OpenPanel() override;
    void ShowPanel() override;
    void HidePanel() override;
    void ClosePanel() override;
    void OnAndroidBackButtonClicked() override { ClosePanel(); }

private:
    void OnOpenStorePanel();
    void OnOpenStorePanelWithCurrencyTab();
    void OnOpenStorePanelWithCurrencyTabForInsufficientFunds(CurrencyType currency);
    // Takes the main lane's front, replacing what shows there.
    void QueueOverMainLane();
    void SetLayoutsActive(bool active);

    engine::Subscriptions subscriptions_;
};
