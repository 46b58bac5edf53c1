#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Subscriptions.h"
#include "ui/shell/Queue_Object_Popup_Base.h"

namespace engine {
class GameObject;
}
class BoolVariable;
class ReferenceManager;
class StoreItem;
class StoreItemDetailUI;

// The popup of one store item, opened from its pack front: the pack, its buy buttons and what it
// can give. It hides the top bar and shows the scrolling background in the item's colour.
class StoreItemDetailPanel : public Queue_Object_Popup_Base {
public:
    engine::Handle<engine::GameObject> contentTransform;
    ReferenceManager* referenceManager = nullptr;
    engine::Handle<StoreItemDetailUI> storeItemDetailUi;
    StoreItem* storeItem = nullptr;
    BoolVariable* isStoreItemDetailPanelVisibleVariable = nullptr;
    engine::Handle<engine::GameObject> largePack; // the big pack, hidden while the possible cards show

    void Init(ReferenceManager& referenceManager);
    void Tick(float deltaTime);
    void AddPanelToQueue(QueueType type, std::any obj) override { AddToQueue(type, std::move(obj)); }
    void OpenPanel(std::any obj) override;
    void ShowPanel() override;
    void ClosePanel() override;
    void OnAndroidBackButtonClicked() override;

    void OnShowPossibleItemsInThisPack();
    void OnClosePossibleItemsInThisPack();

private:
    void OnOpenStoreItemDetailPanel(StoreItem* item);
    void SetLargePackActive(bool active);

    engine::Subscriptions subscriptions_;
};
