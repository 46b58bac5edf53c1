#include "store/InAppManager.h"

#include "core/bootstrap/ReferenceManager.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/text/VDebug.h"
#include "engine/core/CallTrace.h"
#include "engine/core/GameObject.h"
#include "store/StoreManager.h"
#include "store/fronts/StoreFrontController_Base.h"
#include "store/inapp/AppStorePlatform.h"
#include "store/inapp/InAppPurchaseController.h"
#include "store/items/InAppProduct_SO.h"
#include "store/items/RarityStoreItemDictionary_SO.h"
#include "store/items/StoreItem.h"
#include "store/items/StorePriceInApp.h"

#include <set>

namespace {

bool HasRealMoneyPrice(const StoreItem* item) {
    return item && dynamic_cast<const StorePriceInApp*>(item->StorePriceOf()) != nullptr;
}

// The items of the fronts below the object that are active in the scene, depth first in child order.
void CollectFrontItems(const engine::GameObject& object, std::vector<StoreItem*>& items) {
    for (const engine::GameObject* child : object.children()) {
        if (!child->activeInHierarchy()) continue;
        if (const auto* front = child->GetComponent<StoreFrontController_Base>())
            if (front->enabled()) items.push_back(front->storeItem);
        CollectFrontItems(*child, items);
    }
}

} // namespace

InAppManager::InAppManager() = default;
InAppManager::~InAppManager() = default;

std::vector<StoreItem*> InAppManager::RealMoneyItems(const std::vector<StoreItem*>& frontItems,
                                                     const std::vector<StoreItem*>& rarityTableItems,
                                                     const std::vector<StoreItem*>& extraItems) {
    std::vector<StoreItem*> items;
    for (StoreItem* item : frontItems)
        if (HasRealMoneyPrice(item)) items.push_back(item);
    for (StoreItem* item : rarityTableItems)
        if (HasRealMoneyPrice(item)) items.push_back(item);
    for (StoreItem* item : extraItems)
        if (item) items.push_back(item);
    // One product sold by two items would be granted by whichever asked; say so while authoring.
    std::set<std::string> ids;
    for (const StoreItem* item : items)
        for (const InAppProduct_SO* product : InAppPurchaseController::GetAllInAppProductsInStoreItemWithStorePriceInApp(*item))
            if (product && !ids.insert(product->StoreID).second)
                VDebug::LogWarning("InAppManager - the product '" + product->StoreID + "' is sold by more than one store item");
    return items;
}

void InAppManager::Init(ReferenceManager& referenceManager) {
    engine::CallTrace::Mark("InAppManager::Init");
    controller_.reset(); // a restarted game lets go of the earlier run's store first
    const StoreManager& store = referenceManager.StoreManager();
    std::vector<StoreItem*> fronts;
    CollectFrontItems(store.gameObject(), fronts);
    std::vector<StoreItem*> rarityTable;
    if (const RarityStoreItemDictionary_SO* table = store.RarityStoreItemDictionary())
        for (const auto& items : table->rarityStoreItemDictionary) rarityTable.insert(rarityTable.end(), items.begin(), items.end());
    controller_ = std::make_unique<InAppPurchaseController>(
        referenceManager.GlobalVariables(), RealMoneyItems(fronts, rarityTable, store.ExtraStoreItems()), this);
    const AppStorePlatform* platform = AppStorePlatform::Installed();
    controller_->Start(platform ? platform->store : nullptr);
}
