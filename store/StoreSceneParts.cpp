#include "store/StoreSceneParts.h"

#include "core/bootstrap/ReferenceManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "store/DailyCashPackPriceSetter.h"
#include "store/InAppManager.h"
#include "store/LiveOpsPackManager.h"
#include "store/NoAdsOfferManager.h"
#include "store/PackManager.h"
#include "store/PackOpener.h"
#include "store/PlayerRequirementGoldOfferManager.h"
#include "store/SpecialTimeLimitedPlayerOfferManager.h"
#include "store/StoreManager.h"
#include "store/TimeLimitedPackManager.h"
#include "store/inapp/InAppSceneParts.h"
#include "store/items/StoreItems_SO.h"
#include "store/opening/PackOpeningSceneParts.h"
#include "store/packs/AllPacks_SO.h"
#include "store/page/StorePageSceneParts.h"
#include "ui/shell/hud/AttentionNotificationManager.h"

void AddStoreParts(const GameSceneParts& parts) {
    ReferenceManager& refs = parts.references;
    engine::GameObject& managers = parts.managers;
    refs.SetAllPacks(AllPacks_SO::Instance());
    refs.SetPackManager(managers.AddComponent<PackManager>());
    refs.SetInAppManager(managers.AddComponent<InAppManager>());
    AddInAppParts(parts);
    // The store's fronts exist from the start: the in-app layer and the store page find them there.
    engine::GameObject& storeObject = parts.scene.CreateGameObject("Store", &managers);
    StoreManager& store = storeObject.AddComponent<StoreManager>();
    store.BuildFronts(StoreItems_SO::LoadFresh());
    store.OfferPremiumPackPrices(refs.AttentionNotificationManager());
    refs.SetStoreManager(store);
    refs.SetPackOpener(managers.AddComponent<PackOpener>());
    refs.SetLiveOpsPackManager(managers.AddComponent<LiveOpsPackManager>());
    refs.SetTimeLimitedPackManager(managers.AddComponent<TimeLimitedPackManager>());
    refs.SetDailyCashPackPriceSetter(managers.AddComponent<DailyCashPackPriceSetter>());
    refs.SetSpecialTimeLimitedPlayerOfferManager(managers.AddComponent<SpecialTimeLimitedPlayerOfferManager>());
    refs.SetNoAdsOfferManager(managers.AddComponent<NoAdsOfferManager>());
    refs.SetPlayerRequirementGoldOfferManager(managers.AddComponent<PlayerRequirementGoldOfferManager>());
    AddStorePageParts(parts);
    AddPackOpeningParts(parts);
}
