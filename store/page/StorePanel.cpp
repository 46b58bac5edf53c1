/*
 * Drives the store page through its queue life: open events pick a tab and queue the panel, and
 * the open, show, hide and close overrides wrap the base class with the store's own work. The
 * store manager is set up at opening and switched on and off with showing and hiding. Tab changes
 * go through the page anchor controller, which listens only between OpenPanel and ClosePanel.
 */
#include "store/page/StorePanel.h"

#include "core/bootstrap/ReferenceManager.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/UIEventManager.h"
#include "core/save/TutorialData.h"
#include "store/StoreManager.h"
#include "store/page/PageAnchorController.h"
#include "ui/shell/LayoutHelperManager.h"

void StorePanel::Init(ReferenceManager& registry) {
    referenceManager = &registry;
    storeManager = &registry.StoreManager();
    isStorePanelVisible = &GlobalVariablesHolder_SO::Instance().PanelVisibilityVariables().IsStorePanelVisible();
    isPanelFullPanel = true;
    subscriptions_.Clear();
    subscriptions_.Add(UIEventManager::OnOpenStorePanel, this, &StorePanel::OnOpenStorePanel);
    subscriptions_.Add(UIEventManager::OnOpenStorePanelWithCurrencyTab, this, &StorePanel::OnOpenStorePanelWithCurrencyTab);
    subscriptions_.Add(UIEventManager::OnOpenStorePanelWithCurrencyTabForInsufficientFunds, this,
                       &StorePanel::OnOpenStorePanelWithCurrencyTabForInsufficientFunds);
    subscriptions_.Add(UIEventManager::OnCloseStorePanel, this, [this] {
        if (IsOpen) ClosePanel();
    });
    if (PageAnchorController* anchors = pageAnchorController.Get()) {
        anchors->InitOnce();
        anchors->OpenPacksToggle(true);
    }
}

void StorePanel::OnOpenStorePanel() {
    if (PageAnchorController* anchors = pageAnchorController.Get()) anchors->OpenPacksToggle(true);
    // Already waiting or open: the packs section is shown, nothing is queued twice.
    if (IsOpen || IsOnQueue()) return;
    AddPanelToQueue(QueueType::Original);
}

void StorePanel::QueueOverMainLane() {
    // Read before the store is queued, so the answer describes the lane as it was beforehand. If
    // it was occupied, its panel is told to close once the store is already waiting with the
    // highest internal priority.
    const bool mainLaneWasEmpty = UIEventManager::GetIsQueueEmpty(QueueType::Main);
    AddToQueue(QueueType::Original, QueuePriority::Highest_Internal);
    if (!mainLaneWasEmpty) UIEventManager::ClosePanelFromQueue(QueueType::Main);
}

void StorePanel::OnOpenStorePanelWithCurrencyTab() {
    // Unlike the insufficient-funds request below, this one leaves the selected tab alone when the
    // store is already open or waiting.
    if (IsOpen || IsOnQueue()) return;
    QueueOverMainLane();
    if (PageAnchorController* anchors = pageAnchorController.Get()) anchors->OpenCurrenciesToggle(true);
}

void StorePanel::OnOpenStorePanelWithCurrencyTabForInsufficientFunds(CurrencyType currency) {
    // A store that is open or waiting is not queued again, but its tab still moves to the missing
    // currency.
    if (!IsOpen && !IsOnQueue()) QueueOverMainLane();
    if (PageAnchorController* anchors = pageAnchorController.Get()) anchors->OpenCurrenciesToggle(true, currency);
}

void StorePanel::SetLayoutsActive(bool active) {
    if (LayoutHelperManager* layouts = layoutHelperManager.Get()) layouts->SetLayoutGroupsActive(active);
}

void StorePanel::OpenPanel() {
    // Layout groups are on only from here to the matching call below, a span that covers the
    // first-time store setup and the base opening.
    SetLayoutsActive(true);
    if (isStorePanelVisible) isStorePanelVisible->SetValue(true);
    if (storeManager) storeManager->InitOnceWhenStoreIsShownTheFirstTime();
    Queue_Object_Panel_Base::OpenPanel();
    if (PageAnchorController* anchors = pageAnchorController.Get()) anchors->StartListening();
    SetLayoutsActive(false);
    // Recorded before StorePanelOpened is raised, so its listeners already see the visit.
    if (auto& tutorial = GlobalVariablesHolder_SO::Instance().TutorialData) tutorial->HasUserEverVisitedStore = true;
    UIEventManager::StorePanelOpened();
}

void StorePanel::ShowPanel() {
    if (storeManager) storeManager->InitOnEnable();
    Queue_Object_Panel_Base::ShowPanel();
    UIEventManager::ShowTopMenu(TopInfoMenuTheme::BlackFontNoBG);
}

void StorePanel::HidePanel() {
    // IsShown is read before the base call runs. The test keeps InitOnDisable as the counterpart
    // of InitOnEnable in ShowPanel: hiding a panel that is not shown does not reach the manager.
    if (storeManager && IsShown) storeManager->InitOnDisable();
    Queue_Object_Panel_Base::HidePanel();
}

void StorePanel::ClosePanel() {
    if (!IsOpen) return;
    if (isStorePanelVisible) isStorePanelVisible->SetValue(false);
    if (PageAnchorController* anchors = pageAnchorController.Get()) anchors->StopListening();
    UIEventManager::ShowTopMenu(TopInfoMenuTheme::Default);
    Queue_Object_Panel_Base::ClosePanel();
}
