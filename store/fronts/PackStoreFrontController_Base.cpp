#include "store/fronts/PackStoreFrontController_Base.h"

#include "core/events/UIEventManager.h"
#include "core/text/VDebug.h"
#include "engine/core/GameObject.h"
#include "store/fronts/StoreFrontCards.h"
#include "store/items/StoreItem.h"
#include "ui/shell/buttons/OpenStoreItemDetail_Button.h"

IPackStoreFrontCard* PackStoreFrontController_Base::Card() {
    if (!packStoreFrontUi) packStoreFrontUi = gameObject().GetComponent<IPackStoreFrontCard>();
    return packStoreFrontUi;
}

void PackStoreFrontController_Base::InitAwake(ReferenceManager* references) {
    referenceManager = references;
    if (IPackStoreFrontCard* card = Card()) card->InitAwake(storeItem);
}

void PackStoreFrontController_Base::InitStart() {
    if (!storeItemDetailButton) storeItemDetailButton = gameObject().GetComponent<OpenStoreItemDetail_Button>();
    if (OpenStoreItemDetail_Button* button = storeItemDetailButton.Get())
        button->SetButtonAction([this] { OnOpenStoreDetailPanel(); }, storeItem ? storeItem->name : std::string());
    if (IPackStoreFrontCard* card = Card()) card->InitStart();
}

void PackStoreFrontController_Base::InitOnEnable() {
    if (IPackStoreFrontCard* card = Card()) card->InitOnEnable();
}

void PackStoreFrontController_Base::InitOnDisable() {
    if (IPackStoreFrontCard* card = Card()) card->InitOnDisable();
}

// The detail popup binds its buy buttons to the item when it answers the request.
void PackStoreFrontController_Base::OnOpenStoreDetailPanel() {
    if (storeItem) UIEventManager::OpenStoreItemDetailPanel(storeItem);
}

void PackStoreFrontController_Base::OnBuyButtonClicked() { VDebug::Log("OnBuyButtonCLicked()"); }
