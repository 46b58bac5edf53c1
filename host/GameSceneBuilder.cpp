#include "host/GameSceneBuilder.h"

#include "core/bootstrap/AssetRoutineRunner.h"
#include "core/bootstrap/FirstSessionManager.h"
#include "core/bootstrap/GameManager.h"
#include "core/bootstrap/InternetControlManager.h"
#include "core/bootstrap/ReferenceManager.h"
#include "core/bootstrap/TimeManager.h"
#include "core/bootstrap/TimersManager.h"
#include "core/bootstrap/UnbiasedTimerManager.h"
#include "core/save/SaveManager.h"
#include "court/scene/AllMapsManager.h"
#include "court/scene/Booster3DManager.h"
#include "court/camera/CameraManager.h"
#include "court/camera/CameraOptimization.h"
#include "court/minigames/DunkManager.h"
#include "court/minigames/FreeStyleManager.h"
#include "court/input/HoldManager.h"
#include "court/scene/MapVisualManager.h"
#include "court/moneytext/MoneyTextManager.h"
#include "court/audio/MusicManager.h"
#include "court/input/PinchManager.h"
#include "court/scene/RenderObjectSceneManager.h"
#include "court/scene/RenderTextureManager.h"
#include "court/input/TapManager.h"
#include "court/figures/CourtPlayerPresence.h"
#include "economy/boosters/BoosterCardsManager.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/cardsources/CardResourceManager.h"
#include "economy/slots/GameplayManager.h"
#include "economy/level/LevelManager.h"
#include "economy/courts/MapUpgradeLevelCalculationManager.h"
#include "economy/courts/MapUpgradeManager.h"
#include "economy/courts/MapUpgradePriceCalculationManager.h"
#include "economy/courts/MapUpgradeValueCalculationManager.h"
#include "economy/players/PlayerLevelCalculatorManager.h"
#include "economy/players/PlayerRequiredCardCountManager.h"
#include "economy/players/PlayerUpgradeCalculationManager.h"
#include "economy/players/PlayerUpgradeManager.h"
#include "economy/players/PlayersManager.h"
#include "economy/requirements/RequirementsManager.h"
#include "economy/slots/SlotsManager.h"
#include "goals/objectives/ObjectiveManager.h"
#include "goals/quests/QuestManager.h"
#include "goals/tutorial/TutorialManager.h"
#include "services/AnalyticsManager.h"
#include "services/AttributionService.h"
#include "services/GDPRConsentManager.h"
#include "services/GameServicesManager.h"
#include "services/InAppReviewManager.h"
#include "services/MobileNotifications_BASE.h"
#include "services/ServicesBootstrapManager.h"
#include "services/SocialServiceManager.h"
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
#include "ui/shell/AttentionNotificationManager.h"
#include "ui/shell/LoadingPanelBuilder.h"
#include "ui/shell/MapTransitionPanelBuilder.h"
#include "ui/shell/OfflineEarningsPanel.h"
#include "ui/shell/QueueManager.h"
#include "ui/shell/ScrollingBackgroundSetter.h"
#include "ui/shell/UIManager.h"
#include "core/data/AllBoosterCards_SO.h"
#include "core/data/AllMaps_SO.h"
#include "core/data/AllPlayerCards_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "engine/core/Scene.h"

GameManager& GameSceneBuilder::Build(engine::Scene& scene) {
    auto& managersObject = scene.CreateGameObject("Managers");
    auto& uiObject = scene.CreateGameObject("UI");
    auto& runnerObject = scene.CreateGameObject("AssetRoutineRunner");
    auto& gameManagerObject = scene.CreateGameObject("GameManager");
    gameManagerObject.SetTag("Manager");

    auto& refs = gameManagerObject.AddComponent<ReferenceManager>();
    refs.SetGlobalVariables(GlobalVariablesHolder_SO::Instance());
    refs.SetAllPlayerCards(AllPlayerCards_SO::Instance());
    refs.SetAllBoosterCards(AllBoosterCards_SO::Instance());
    gameManagerObject.AddComponent<InternetControlManager>();
    gameManagerObject.AddComponent<UnbiasedTimerManager>();
    gameManagerObject.AddComponent<MobileNotifications_BASE>();
    gameManagerObject.AddComponent<CourtPlayerPresence>(refs); // seated players earn and get their figures

    refs.SetUiManager(uiObject.AddComponent<UIManager>());
    refs.SetQueueManager(uiObject.AddComponent<QueueManager>());
    refs.SetScrollingBackgroundSetter(uiObject.AddComponent<ScrollingBackgroundSetter>());
    refs.SetAttentionNotificationManager(uiObject.AddComponent<AttentionNotificationManager>());
    auto& offlineEarningsObject = scene.CreateGameObject("OfflineEarningsPanel", &uiObject);
    refs.UiManager().offlineEarningsPanel = &offlineEarningsObject.AddComponent<OfflineEarningsPanel>();
    refs.UiManager().loadingPanel = &LoadingPanelBuilder::Build(uiObject);
    refs.UiManager().mapTransitionPanel = &MapTransitionPanelBuilder::Build(uiObject);

    refs.SetPlayerRequiredCardCountManager(managersObject.AddComponent<PlayerRequiredCardCountManager>());
    refs.SetPlayerUpgradeCalculationManager(managersObject.AddComponent<PlayerUpgradeCalculationManager>());
    refs.SetLevelManager(managersObject.AddComponent<LevelManager>());
    refs.SetUpgradeManagerPlayer(managersObject.AddComponent<PlayerUpgradeManager>());
    refs.SetPlayerLevelCalculatorManager(managersObject.AddComponent<PlayerLevelCalculatorManager>());
    refs.SetSlotsManager(managersObject.AddComponent<SlotsManager>());
    refs.SetMapUpgradeManager(managersObject.AddComponent<MapUpgradeManager>());
    refs.SetMapUpgradePriceCalculationManager(managersObject.AddComponent<MapUpgradePriceCalculationManager>());
    refs.SetMapUpgradeLevelCalculationManager(managersObject.AddComponent<MapUpgradeLevelCalculationManager>());
    refs.SetMapUpgradeValueCalculationManager(managersObject.AddComponent<MapUpgradeValueCalculationManager>());
    refs.SetPlayersManager(managersObject.AddComponent<PlayersManager>());
    refs.SetBoosterCardsManager(managersObject.AddComponent<BoosterCardsManager>());
    refs.SetGameplayManager(managersObject.AddComponent<GameplayManager>());
    refs.SetBoosterManager(managersObject.AddComponent<BoosterManager>());
    refs.SetCardResourceManager(managersObject.AddComponent<CardResourceManager>());
    refs.SetRequirementsManager(managersObject.AddComponent<RequirementsManager>());
    refs.SetCameraOptimization(managersObject.AddComponent<CameraOptimization>());
    refs.SetTapManager(managersObject.AddComponent<TapManager>());
    refs.SetHoldManager(managersObject.AddComponent<HoldManager>());
    refs.SetPinchManager(managersObject.AddComponent<PinchManager>());
    refs.SetRenderTextureManager(managersObject.AddComponent<RenderTextureManager>());
    refs.SetRenderObjectSceneManager(managersObject.AddComponent<RenderObjectSceneManager>());
    refs.SetBooster3DManager(managersObject.AddComponent<Booster3DManager>());
    refs.SetDunkManager(managersObject.AddComponent<DunkManager>());
    refs.SetFreeStyleManager(managersObject.AddComponent<FreeStyleManager>());
    refs.SetMoneyTextManager(managersObject.AddComponent<MoneyTextManager>());
    refs.SetMapVisualManager(managersObject.AddComponent<MapVisualManager>());
    refs.SetCameraManager(managersObject.AddComponent<CameraManager>());
    refs.SetMusicManager(managersObject.AddComponent<MusicManager>());
    refs.SetPackManager(managersObject.AddComponent<PackManager>());
    refs.SetInAppManager(managersObject.AddComponent<InAppManager>());
    refs.SetStoreManager(managersObject.AddComponent<StoreManager>());
    refs.SetPackOpener(managersObject.AddComponent<PackOpener>());
    refs.SetLiveOpsPackManager(managersObject.AddComponent<LiveOpsPackManager>());
    refs.SetTimeLimitedPackManager(managersObject.AddComponent<TimeLimitedPackManager>());
    refs.SetDailyCashPackPriceSetter(managersObject.AddComponent<DailyCashPackPriceSetter>());
    refs.SetSpecialTimeLimitedPlayerOfferManager(managersObject.AddComponent<SpecialTimeLimitedPlayerOfferManager>());
    refs.SetNoAdsOfferManager(managersObject.AddComponent<NoAdsOfferManager>());
    refs.SetPlayerRequirementGoldOfferManager(managersObject.AddComponent<PlayerRequirementGoldOfferManager>());
    refs.SetTutorialManager(managersObject.AddComponent<TutorialManager>());
    refs.SetObjectiveManager(managersObject.AddComponent<ObjectiveManager>());
    refs.SetQuestManager(managersObject.AddComponent<QuestManager>());
    refs.SetAnalyticsManager(managersObject.AddComponent<AnalyticsManager>());
    refs.SetSocialServiceManager(managersObject.AddComponent<SocialServiceManager>());
    refs.SetAttributionService(managersObject.AddComponent<AttributionService>());
    refs.SetGameServicesManager(managersObject.AddComponent<GameServicesManager>());
    refs.SetInAppReviewManager(managersObject.AddComponent<InAppReviewManager>());
    refs.SetGdprConsentManager(managersObject.AddComponent<GDPRConsentManager>());
    refs.SetAllMapsManager(managersObject.AddComponent<AllMapsManager>());
    refs.SetTimersManager(managersObject.AddComponent<TimersManager>());
    refs.SetFirstSessionManager(managersObject.AddComponent<FirstSessionManager>());
    refs.SetSaveManager(managersObject.AddComponent<SaveManager>());
    refs.SetTimeManager(managersObject.AddComponent<TimeManager>());
    refs.SetServicesBootstrapManager(managersObject.AddComponent<ServicesBootstrapManager>());

    auto& runner = runnerObject.AddComponent<AssetRoutineRunner>();
    // Added last: its creation step reads the registry wired above.
    auto& gameManager = gameManagerObject.AddComponent<GameManager>();
    gameManager.SetAssetRoutineRunner(&runner);
    return gameManager;
}
