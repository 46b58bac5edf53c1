#include "core/bootstrap/CoreSceneParts.h"

#include "core/bootstrap/FirstSessionManager.h"
#include "core/bootstrap/InternetControlManager.h"
#include "core/bootstrap/ReferenceManager.h"
#include "core/bootstrap/TimeManager.h"
#include "core/bootstrap/TimersManager.h"
#include "core/bootstrap/UnbiasedTimerManager.h"
#include "core/data/AllBoosterCards_SO.h"
#include "core/data/AllCashCurrencyCards_SO.h"
#include "core/data/AllGoldCurrencyCards_SO.h"
#include "core/data/AllMaps_SO.h"
#include "core/data/AllPlayerCards_SO.h"
#include "core/data/AllSlots_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/save/SaveManager.h"
#include "engine/core/GameObject.h"

ReferenceManager& AddReferenceManager(engine::GameObject& gameManagerObject) {
    auto& refs = gameManagerObject.AddComponent<ReferenceManager>();
    refs.SetGlobalVariables(GlobalVariablesHolder_SO::Instance());
    refs.SetAllPlayerCards(AllPlayerCards_SO::Instance());
    refs.SetAllBoosterCards(AllBoosterCards_SO::Instance());
    refs.SetAllMaps(AllMaps_SO::Instance());
    refs.SetAllSlots_SO(AllSlots_SO::Instance());
    refs.SetAllGoldCurrencyCards(AllGoldCurrencyCards_SO::Instance());
    refs.SetAllCashCurrencyCards(AllCashCurrencyCards_SO::Instance());
    return refs;
}

void AddCoreParts(const GameSceneParts& parts) {
    ReferenceManager& refs = parts.references;
    parts.gameManager.AddComponent<InternetControlManager>();
    parts.gameManager.AddComponent<UnbiasedTimerManager>();
    refs.SetTimersManager(parts.managers.AddComponent<TimersManager>());
    refs.SetFirstSessionManager(parts.managers.AddComponent<FirstSessionManager>());
    refs.SetSaveManager(parts.managers.AddComponent<SaveManager>());
    refs.SetTimeManager(parts.managers.AddComponent<TimeManager>());
}
