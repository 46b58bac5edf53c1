#include "store/StoreSceneParts.h"

#include "core/bootstrap/ReferenceManager.h"
#include "engine/core/GameObject.h"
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
#include "store/page/StorePageSceneParts.h"

void AddStoreParts(const GameSceneParts& parts) {
    ReferenceManager& refs = parts.references;
    engine::GameObject& managers = parts.managers;
    refs.SetPackManager(managers.AddComponent<PackManager>());
    refs.SetInAppManager(managers.AddComponent<InAppManager>());
    refs.SetStoreManager(managers.AddComponent<StoreManager>());
    refs.SetPackOpener(managers.AddComponent<PackOpener>());
    refs.SetLiveOpsPackManager(managers.AddComponent<LiveOpsPackManager>());
    refs.SetTimeLimitedPackManager(managers.AddComponent<TimeLimitedPackManager>());
    refs.SetDailyCashPackPriceSetter(managers.AddComponent<DailyCashPackPriceSetter>());
    refs.SetSpecialTimeLimitedPlayerOfferManager(managers.AddComponent<SpecialTimeLimitedPlayerOfferManager>());
    refs.SetNoAdsOfferManager(managers.AddComponent<NoAdsOfferManager>());
    refs.SetPlayerRequirementGoldOfferManager(managers.AddComponent<PlayerRequirementGoldOfferManager>());
    AddStorePageParts(parts);
}
