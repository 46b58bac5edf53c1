#pragma once

#include "engine/core/Subscriptions.h"
#include "store/fronts/StoreFrontController_Base.h"

class BuyButton_BASE;
class ICurrencyStoreFrontCard;

// A gold or cash pack front: it carries its own buy button, bound again at every store opening.
class CurrencyStoreFrontController final : public StoreFrontController_Base {
public:
    ICurrencyStoreFrontCard* currencyPackPackStoreFrontUI = nullptr; // else the card on its own object
    BuyButton_BASE* buyButton = nullptr;                              // else none: the card is only drawn

    void InitAwake(ReferenceManager* referenceManager) override;
    // Products ready: the card's texts that wait for them.
    void SetStoreFrontUI();
    void OnBuyButtonClicked() override;

private:
    void OnStorePanelOpened();
    ReferenceManager* referenceManager = nullptr;
    engine::Subscriptions opened_;
};
