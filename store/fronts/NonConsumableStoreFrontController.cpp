#include "store/fronts/NonConsumableStoreFrontController.h"

#include "core/analytics/GameAnalytics.h"
#include "core/text/VDebug.h"
#include "engine/core/GameObject.h"
#include "store/fronts/StoreFrontCards.h"
#include "store/items/InAppPurchaseRequests.h"
#include "store/items/StoreItem.h"
#include "store/items/StorePriceInApp.h"
#include "ui/shell/buttons/ActionButtons.h"

void NonConsumableStoreFrontController::InitAwake(ReferenceManager*) {
    if (!nonConsumableStoreFrontUI) nonConsumableStoreFrontUI = gameObject().GetComponent<INonConsumableStoreFrontCard>();
    if (nonConsumableStoreFrontUI) nonConsumableStoreFrontUI->InitAwake();
    if (!buyButton) buyButton = gameObject().GetComponent<BuyInAppProduct_Button>();
    if (BuyInAppProduct_Button* button = buyButton.Get()) button->SetBuyButtonAction([this] { OnBuyButtonClicked(); });
}

void NonConsumableStoreFrontController::InitAfterInAppIsInitialized() {
    VDebug::Log(gameObject().name());
    SetStoreFrontUI();
}

void NonConsumableStoreFrontController::SetStoreFrontUI() {
    if (nonConsumableStoreFrontUI && storeItem) nonConsumableStoreFrontUI->InitStart(storeItem->StorePriceOf());
}

void NonConsumableStoreFrontController::OnBuyButtonClicked() {
    VDebug::Log("OnBuyButtonCLicked()");
    if (!storeItem) return;
    if (const auto* price = dynamic_cast<const StorePriceInApp*>(storeItem->StorePriceOf()))
        InAppPurchaseRequests::Current().BuyProductID(price->InAppProductID(), storeItem);
    GameAnalytics& analytics = GameAnalytics::Current();
    if (_isOnAdTimeLimitedOffer) {
        analytics.LogButtonClick(_isOnAdTimeLimitedCashOffer ? ButtonClickType::MainScreenCashPopupBottomNoAds
                                                             : ButtonClickType::MainScreenGoldPopupBottomNoAds);
    } else if (storeItem->name == "No Ads Store Item") {
        analytics.LogButtonClick(ButtonClickType::NoAds);
    } else if (storeItem->name == "The Manager Store Item") {
        analytics.LogButtonClick(ButtonClickType::TheManager);
    }
}

void NonConsumableStoreFrontController::SetAdTimeLimitedOffers(bool isOnAdTimeLimitedOffer, bool isOnAdTimeLimitedCashOffer) {
    _isOnAdTimeLimitedOffer = isOnAdTimeLimitedOffer;
    _isOnAdTimeLimitedCashOffer = isOnAdTimeLimitedCashOffer;
}
