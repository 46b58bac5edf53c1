/*
 * Runs the detail popup of one store item from request to close. An open event fills the body held
 * in storeItemDetailUi and queues the panel with the item as its payload; OpenPanel then takes the
 * item out of that payload, and ShowPanel hides the top menu and asks for the scrolling
 * background. ClosePanel takes these steps back. The shared visibility variable is raised in
 * OpenPanel and lowered in ClosePanel, and Tick reaches the body only while it is true.
 */
#include "store/page/StoreItemDetailPanel.h"

#include "core/data/GameContstansHolder_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/UIEventManager.h"
#include "core/text/VDebug.h"
#include "engine/core/GameObject.h"
#include "store/items/StoreItem.h"
#include "store/page/PossibleItemsInStoreItemDetailPanel.h"
#include "store/page/StoreItemDetailUI.h"
#include "ui/shell/BasicPanel.h"

void StoreItemDetailPanel::Init(ReferenceManager& registry) {
    referenceManager = &registry;
    isStoreItemDetailPanelVisibleVariable =
        &GlobalVariablesHolder_SO::Instance().PanelVisibilityVariables().IsStoreItemDetailPanelVisible();
    // Clearing first keeps a repeated Init from registering the handlers twice.
    subscriptions_.Clear();
    subscriptions_.Add(UIEventManager::OnOpenStoreItemDetailPanel, this, &StoreItemDetailPanel::OnOpenStoreItemDetailPanel);
    subscriptions_.Add(UIEventManager::OnCloseStoreItemDetailPanel, this, [this] {
        if (IsOpen) ClosePanel();
    });
}

// The front asks; the popup fills itself for the item and waits for its turn on its lane.
void StoreItemDetailPanel::OnOpenStoreItemDetailPanel(StoreItem* item) {
    // Tested before the body is filled, so a request that arrives while another item is open or
    // waiting cannot change what that popup shows.
    if (!item || IsOpen || IsOnQueue()) return;
    if (StoreItemDetailUI* ui = storeItemDetailUi.Get()) ui->Init(item, referenceManager);
    AddPanelToQueue(QueueType::Original, item);
}

void StoreItemDetailPanel::OpenPanel(std::any obj) {
    // The pointer form of any_cast gives null instead of throwing when the payload holds another
    // type, and storeItem then keeps its earlier value. The payload must hold exactly a
    // StoreItem*, as OnOpenStoreItemDetailPanel passes it.
    if (StoreItem* const* item = std::any_cast<StoreItem*>(&obj)) storeItem = *item;
    if (StoreItemDetailUI* ui = storeItemDetailUi.Get()) ui->InitOnEnable();
    if (isStoreItemDetailPanelVisibleVariable) isStoreItemDetailPanelVisibleVariable->SetValue(true);
    Queue_Object_Popup_Base::OpenPanel(std::move(obj));
}

void StoreItemDetailPanel::ShowPanel() {
    UIEventManager::ShowTopMenu(TopInfoMenuTheme::DontShow);
    if (storeItem)
        if (const PlayerUIElementsForRarity* colours = storeItem->UIElementsForStoreItem())
            UIEventManager::ShowScrollingBackground(colours->scrollingBackGroundColor, ScrollingBackgroundType::Player);
    Queue_Object_Popup_Base::ShowPanel();
    SetLargePackActive(true);
}

void StoreItemDetailPanel::ClosePanel() {
    if (!IsOpen) return;
    SetLargePackActive(false);
    UIEventManager::CloseScrollingBackground();
    if (StoreItemDetailUI* ui = storeItemDetailUi.Get()) {
        ui->InitOnDisable();
        if (PossibleItemsInStoreItemDetailPanel* possible = ui->possibleItemsPanel.Get(); possible && possible->IsOpen)
            possible->ClosePanel();
    }
    Queue_Object_Popup_Base::ClosePanel();
    if (isStoreItemDetailPanelVisibleVariable) isStoreItemDetailPanelVisibleVariable->SetValue(false);
    VDebug::Log("KAPANDI");
    UIEventManager::ShowTopMenu(TopInfoMenuTheme::LastThemeStateBeforeDontShow);
}

// Raises the close event instead of calling ClosePanel, so the back button takes the same route,
// with its IsOpen test, as a close request from elsewhere.
void StoreItemDetailPanel::OnAndroidBackButtonClicked() { UIEventManager::CloseStoreItemDetailPanel(); }

void StoreItemDetailPanel::Tick(float deltaTime) {
    if (!isStoreItemDetailPanelVisibleVariable || !isStoreItemDetailPanelVisibleVariable->Value()) return;
    if (StoreItemDetailUI* ui = storeItemDetailUi.Get()) ui->Tick(deltaTime);
}

void StoreItemDetailPanel::SetLargePackActive(bool active) {
    if (engine::GameObject* pack = largePack.Get()) pack->SetActive(active);
}

void StoreItemDetailPanel::OnShowPossibleItemsInThisPack() {
    StoreItemDetailUI* ui = storeItemDetailUi.Get();
    if (!ui || !ui->storeItem) return;
    SetLargePackActive(false);
    if (PossibleItemsInStoreItemDetailPanel* possible = ui->possibleItemsPanel.Get()) possible->ShowForItem(*ui->storeItem);
    // Closing the cards does not clear this flag; StoreItemDetailUI::Init resets it when the next
    // item is filled in.
    ui->isPossibleItemsShownForThisStoreItem = true;
    if (BasicPanel* pack = ui->packPanel.Get()) pack->ClosePanel();
}

void StoreItemDetailPanel::OnClosePossibleItemsInThisPack() {
    StoreItemDetailUI* ui = storeItemDetailUi.Get();
    if (!ui) return;
    SetLargePackActive(true);
    if (PossibleItemsInStoreItemDetailPanel* possible = ui->possibleItemsPanel.Get()) possible->ClosePanel();
    if (BasicPanel* pack = ui->packPanel.Get()) pack->OpenPanel();
}
