#include "store/fronts/CurrencyStoreFrontController.h"

#include "core/events/UIEventManager.h"
#include "core/text/VDebug.h"
#include "engine/core/GameObject.h"
#include "store/fronts/StoreFrontCards.h"
#include "store/items/BuyButton_BASE.h"

void CurrencyStoreFrontController::InitAwake(ReferenceManager* references) {
    referenceManager = references;
    opened_.Clear();
    opened_.Add(UIEventManager::OnStorePanelOpened, this, &CurrencyStoreFrontController::OnStorePanelOpened);
    if (!currencyPackPackStoreFrontUI) currencyPackPackStoreFrontUI = gameObject().GetComponent<ICurrencyStoreFrontCard>();
    if (currencyPackPackStoreFrontUI) currencyPackPackStoreFrontUI->HideDealBadge();
}

void CurrencyStoreFrontController::OnStorePanelOpened() {
    if (buyButton) buyButton->Init(storeItem, referenceManager);
    if (currencyPackPackStoreFrontUI) currencyPackPackStoreFrontUI->DealWithUI(storeItem);
}

void CurrencyStoreFrontController::SetStoreFrontUI() {
    if (!currencyPackPackStoreFrontUI) return;
    currencyPackPackStoreFrontUI->DealWithUI(storeItem);
    currencyPackPackStoreFrontUI->SetInfoText(storeItem);
}

void CurrencyStoreFrontController::OnBuyButtonClicked() { VDebug::Log("OnBuyButtonCLicked()"); }
