#pragma once

#include "engine/core/Handle.h"
#include "store/fronts/StoreFrontController_Base.h"

class BuyInAppProduct_Button;
class INonConsumableStoreFrontCard;

// A one-time real-money purchase (no-ads, the team manager), bought straight from its front.
class NonConsumableStoreFrontController final : public StoreFrontController_Base {
public:
    INonConsumableStoreFrontCard* nonConsumableStoreFrontUI = nullptr; // else the card on its own object
    engine::Handle<BuyInAppProduct_Button> buyButton;                    // else the button on its own object

    void InitAwake(ReferenceManager* referenceManager) override;
    // Products ready (also called by the offer popups that show this front).
    void InitAfterInAppIsInitialized();
    void SetStoreFrontUI();
    // Asks for the purchase; the item is granted when the app store confirms it.
    void OnBuyButtonClicked() override;
    // Shown inside the one-ad offer popup (of cash, or of gold).
    void SetAdTimeLimitedOffers(bool isOnAdTimeLimitedOffer, bool isOnAdTimeLimitedCashOffer);

private:
    bool _isOnAdTimeLimitedOffer = false;
    bool _isOnAdTimeLimitedCashOffer = false;
};
