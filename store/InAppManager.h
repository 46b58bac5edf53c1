#pragma once

#include "engine/core/Component.h"

#include <memory>
#include <vector>

class InAppPurchaseController;
class ReferenceManager;
class StoreItem;

// The real-money side of the store: at start-up it lists the store items sold for real money and
// starts the purchase controller on the installed app store (AppStorePlatform).
class InAppManager : public engine::Component {
public:
    InAppManager();
    ~InAppManager() override;

    // Lists the real-money items, in this order: the items of the store fronts below the store
    // manager's object that are active in the scene, in hierarchy order, whose price is in real
    // money; the real-money items of the live-operations table, rarity by rarity; every extra item
    // of the store manager.
    void Init(ReferenceManager& referenceManager);

    InAppPurchaseController* inAppPurchaseController() const { return controller_.get(); }

    static std::vector<StoreItem*> RealMoneyItems(const std::vector<StoreItem*>& frontItems,
                                                  const std::vector<StoreItem*>& rarityTableItems,
                                                  const std::vector<StoreItem*>& extraItems);

private:
    std::unique_ptr<InAppPurchaseController> controller_;
};
