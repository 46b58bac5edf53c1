#include "economy/EconomySceneParts.h"

#include "core/bootstrap/ReferenceManager.h"
#include "core/data/DataAsset.h"
#include "economy/boosters/BoosterCardsManager.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/cardsources/CardResourceManager.h"
#include "economy/courts/MapUpgradeLevelCalculationManager.h"
#include "economy/courts/MapUpgradeManager.h"
#include "economy/courts/MapUpgradePriceCalculationManager.h"
#include "economy/courts/MapUpgradeValueCalculationManager.h"
#include "economy/level/LevelManager.h"
#include "economy/perks/AllMapPerks_SO.h"
#include "economy/perks/AllPlayerPerks_SO.h"
#include "economy/perks/Reroller_SO.h"
#include "economy/players/PlayerLevelCalculatorManager.h"
#include "economy/players/PlayerRequiredCardCountManager.h"
#include "economy/players/PlayerUpgradeCalculationManager.h"
#include "economy/players/PlayerUpgradeManager.h"
#include "economy/players/PlayersManager.h"
#include "economy/queries/CalculatorHelper_SO.h"
#include "economy/requirements/RequirementsManager.h"
#include "economy/slots/GameplayManager.h"
#include "economy/slots/SlotsManager.h"
#include "engine/core/GameObject.h"

void AddEconomyParts(const GameSceneParts& parts) {
    ReferenceManager& refs = parts.references;
    refs.SetAllMapPerks(AllMapPerks_SO::Instance());
    AllMapPerks_SO::ServeSavedCourts();
    // The cards' perk lists, before any player is made from its card; read afresh, so that they
    // belong to the card catalogue this scene uses.
    DataAsset<AllPlayerPerks_SO>::Unload();
    AllPlayerPerks_SO::Instance();
    refs.SetAllRerollers(AllRerollers_SO::Instance());
    engine::GameObject& managers = parts.managers;
    refs.SetPlayerRequiredCardCountManager(managers.AddComponent<PlayerRequiredCardCountManager>());
    refs.SetPlayerUpgradeCalculationManager(managers.AddComponent<PlayerUpgradeCalculationManager>());
    refs.SetLevelManager(managers.AddComponent<LevelManager>());
    refs.SetUpgradeManagerPlayer(managers.AddComponent<PlayerUpgradeManager>());
    refs.SetPlayerLevelCalculatorManager(managers.AddComponent<PlayerLevelCalculatorManager>());
    refs.SetSlotsManager(managers.AddComponent<SlotsManager>());
    refs.SetMapUpgradeManager(managers.AddComponent<MapUpgradeManager>());
    refs.SetMapUpgradePriceCalculationManager(managers.AddComponent<MapUpgradePriceCalculationManager>());
    refs.SetMapUpgradeLevelCalculationManager(managers.AddComponent<MapUpgradeLevelCalculationManager>());
    refs.SetMapUpgradeValueCalculationManager(managers.AddComponent<MapUpgradeValueCalculationManager>());
    refs.SetPlayersManager(managers.AddComponent<PlayersManager>());
    refs.SetBoosterCardsManager(managers.AddComponent<BoosterCardsManager>());
    refs.SetGameplayManager(managers.AddComponent<GameplayManager>());
    refs.SetBoosterManager(managers.AddComponent<BoosterManager>());
    refs.SetCardResourceManager(managers.AddComponent<CardResourceManager>());
    refs.SetRequirementsManager(managers.AddComponent<RequirementsManager>());
    // The query service installs itself for the core's reads when first asked; ask it now, so that
    // cards and texts are answered from the first frame.
    CalculatorHelper_SO::Instance();
}
