#pragma once

#include "engine/core/Handle.h"
#include "store/fronts/StoreFrontController_Base.h"
#include "store/items/StoreItemEnums.h"

class IPackStoreFrontCard;
class OpenStoreItemDetail_Button;

// A pack front (premium and featured packs; the daily packs' kind below): its card opens the item's
// detail popup, where the buy buttons are.
class PackStoreFrontController_Base : public StoreFrontController_Base {
public:
    PackStoreFrontKind frontKind = PackStoreFrontKind::Premium; // which card the store page gives it
    IPackStoreFrontCard* packStoreFrontUi = nullptr;               // else the card on its own object
    engine::Handle<OpenStoreItemDetail_Button> storeItemDetailButton; // else the button on its own object

    void InitAwake(ReferenceManager* referenceManager) override;
    // First store visit: the detail button is bound and the card filled.
    virtual void InitStart();
    virtual void InitOnEnable();
    virtual void InitOnDisable();
    // Asks for the item's detail popup.
    void OnOpenStoreDetailPanel();
    void OnBuyButtonClicked() override;

protected:
    IPackStoreFrontCard* Card();
    ReferenceManager* referenceManager = nullptr;
};

// A daily pack front; its card shows the stock and the restock countdown.
class DailyPackStoreFrontController final : public PackStoreFrontController_Base {};
