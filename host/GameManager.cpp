#include "host/GameManager.h"

#include "core/bootstrap/AssetRoutineRunner.h"
#include "core/bootstrap/FirstSessionManager.h"
#include "core/bootstrap/GameRestartController.h"
#include "core/bootstrap/InternetControlManager.h"
#include "core/bootstrap/OnlineTime.h"
#include "core/bootstrap/PlatformServices.h"
#include "core/bootstrap/ReferenceManager.h"
#include "core/bootstrap/TimeManager.h"
#include "core/bootstrap/TimersManager.h"
#include "core/bootstrap/UnbiasedTimerManager.h"
#include "core/data/AllBoosterCards_SO.h"
#include "core/data/AllPlayerCards_SO.h"
#include "core/data/AnalyticsListenerVariables_SO.h"
#include "core/data/EconomyVariables_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/EventManager.h"
#include "core/save/SaveManager.h"
#include "court/scene/AllMapsManager.h"
#include "court/ball/BallsManager.h"
#include "court/scene/Booster3DManager.h"
#include "court/camera/CameraManager.h"
#include "court/camera/CameraOptimization.h"
#include "court/minigames/DunkManager.h"
#include "court/minigames/FreeStyleManager.h"
#include "court/input/HoldManager.h"
#include "court/scene/MapReferenceManager.h"
#include "court/scene/MapVisualManager.h"
#include "court/moneytext/MoneyTextManager.h"
#include "court/audio/MusicManager.h"
#include "court/input/PinchManager.h"
#include "court/scene/RenderObjectSceneManager.h"
#include "court/scene/RenderTextureManager.h"
#include "court/input/TapManager.h"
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
#include "engine/core/Application.h"
#include "engine/core/CallTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/UnbiasedClock.h"
#include "goals/objectives/ObjectiveManager.h"
#include "goals/quests/QuestManager.h"
#include "goals/tutorial/TutorialManager.h"
#include "services/AnalyticsManager.h"
#include "services/AttributionService.h"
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
#include "ui/shell/hud/AttentionNotificationManager.h"
#include "ui/shell/OfflineEarningsPanel.h"
#include "ui/shell/QueueManager.h"
#include "ui/shell/SafeAreaChangeDetection.h"
#include "ui/shell/hud/ScrollingBackgroundSetter.h"
#include "ui/shell/UIManager.h"

namespace {
constexpr float kRemoteConfigTimeOut = 30.0f; // seconds
}

GameManager::GameManager() : Component(/*receivesUpdate=*/true) {}
GameManager::~GameManager() = default;

void GameManager::Awake() {
    engine::Application::SetRunInBackground(false);
    engine::Application::SetScreenNeverSleeps(true);
    GetManagers();
    SelfInit();
}

void GameManager::GetManagers() {
    referenceManager = gameObject().GetComponent<ReferenceManager>();
    unbiasedTimerManager = gameObject().GetComponent<UnbiasedTimerManager>();
    internetControlManager = gameObject().GetComponent<InternetControlManager>();
}

void GameManager::SelfInit() {
    subscriptions_.Add(EventManager::OnSendMapReferenceManagerOnSceneLoaded, this, &GameManager::GetMapReferenceManager);
    subscriptions_.Add(EventManager::OnGetMapReferenceManager, this, &GameManager::EventManager_OnGetMapReferenceManager);
}

void GameManager::OnDisable() {
    subscriptions_.Clear();
}

void GameManager::GetMapReferenceManager(MapReferenceManager* announced) { mapReferenceManager = announced; }

MapReferenceManager* GameManager::EventManager_OnGetMapReferenceManager() { return mapReferenceManager.Get(); }

void GameManager::Start() { StartRoutine(StartUp()); }

engine::Routine GameManager::StartUp() {
    ReferenceManager& refs = *referenceManager;
    refs.TimersManager().InitAwake();
    refs.QueueManager().Init(refs.TutorialManager());
    refs.UiManager().InitBeforeServices(refs);
    refs.GlobalVariables().SetToDefaultValues();
    AnalyticsListenerVariables_SO::Instance().SetToDefaultValues();
    // Started only once the flags are reset: the dependency answer and remote configuration arrive
    // in later frames, and a reset after them would clear what they set.
    refs.ServicesBootstrapManager().Init(refs.GlobalVariables(), /*isAnalyticsEnabled=*/true);

    co_await WaitForRemoteConfigInit();
    co_await engine::EndOfFrame{};

    Initialize();

    refs.MusicManager().InitStart();
    refs.UiManager().InitStartBeforeServices();
    refs.FirstSessionManager().InitStartAfterServicesInit();
    refs.UiManager().InitStartAfterServices();
    engine::CallTrace::Mark("ObjectiveManager::referenceManager");
    refs.ObjectiveManager().referenceManager = &refs;
    refs.QuestManager().InitStart();
    refs.BoosterManager().InitStart();
    InitializeAfterServicesInitialized();
    refs.TapManager().InitStart();
    refs.RequirementsManager().Init(refs);
    refs.SpecialTimeLimitedPlayerOfferManager().InitStart();
    InitNotifications(refs.GlobalVariables());
    PrepareNotifications();
    isGameInitialized = true;
    engine::CallTrace::Mark("GameManager::GameManagerInitializationFinished");
    EventManager::GameManagerInitializationFinished();
}

engine::Routine GameManager::WaitForRemoteConfigInit() {
    // Counts real time, so that a paused game (time scale 0) cannot hold start-up forever.
    float timer = 0;
    const auto& globals = referenceManager->GlobalVariables();
    for (;;) {
        if (globals.IsRemoteConfigInitializationFinished()) co_return;
        if (!(timer < kRemoteConfigTimeOut)) co_return;
        timer += engine::Time::unscaledDeltaTime();
        co_await engine::NextFrame{};
    }
}

void GameManager::Initialize() {
    ReferenceManager& refs = *referenceManager;
    AllBoosterCards_SO::Instance().SetToDefaultValues();
    AllPlayerCards_SO::Instance().SetToDefaultValues();
    refs.PlayerRequiredCardCountManager().Init();
    refs.PackManager().Init(refs);
    refs.AttributionService().StartService();
    internetControlManager->CheckInternetConnection();
    refs.InAppManager().Init(refs);
    refs.AnalyticsManager().Init(refs);
    refs.SocialServiceManager().Init();
    refs.PlayerUpgradeCalculationManager().Init();
    EconomyVariables_SO::Instance().InitWhenRemoteConfigIsDone(refs);
    refs.AllMapsManager().InitWhenRemoteConfigIsDone(refs);
    refs.SaveManager().Init(refs);
    OnlineTime::Init();
    refs.ScrollingBackgroundSetter().Init();
    refs.AttentionNotificationManager().Init();
    refs.LevelManager().Init(refs.GlobalVariables());
    refs.UpgradeManagerPlayer().Init();
    refs.PlayerLevelCalculatorManager().Init(refs);
    refs.StoreManager().InitAwake(refs);
    refs.CameraOptimization().InitAwake(*refs.CameraManager().mainCamera.Get());
    if (assetRoutineRunner) assetRoutineRunner->Init();
    refs.GameServicesManager().Init();
    refs.InAppReviewManager().Init();
    gameRestartController = std::make_unique<GameRestartController>(refs.UiManager().offlineEarningsPanel);
    refs.TapManager().InitAwake();
    refs.HoldManager().InitAwake();
    refs.PinchManager().InitAwake();
    refs.RenderTextureManager().Init();
    refs.RenderObjectSceneManager().Init();
    refs.AllMapsManager().Init();
    refs.SlotsManager().Init(refs);
    refs.MapUpgradeManager().Init();
    refs.MapUpgradePriceCalculationManager().Init(refs);
    refs.MapUpgradeLevelCalculationManager().Init(refs);
    refs.MapUpgradeValueCalculationManager().Init();
    refs.PlayersManager().Init(refs);
    refs.Booster3DManager().Init(refs);
    refs.BoosterCardsManager().Init(refs);
    refs.GameplayManager().Init(refs);
    refs.UiManager().Init(refs);
    refs.BoosterManager().Init(refs);
    refs.DunkManager().Init(refs);
    refs.FreeStyleManager().Init(refs);
    refs.MoneyTextManager().Init();
    refs.MapVisualManager().Init(refs);
    unbiasedTimerManager->Init(refs.GlobalVariables());
    refs.PackOpener().Init();
    refs.QuestManager().Init(refs);
    refs.CardResourceManager().Init(refs);
    refs.LiveOpsPackManager().Init(refs);
    refs.TimeLimitedPackManager().Init(refs);
    refs.CameraManager().Init();
    refs.TimeManager().Init();
    safeAreaChangeDetection = std::make_unique<SafeAreaChangeDetection>();
    refs.FirstSessionManager().InitAwake(refs);
    refs.DailyCashPackPriceSetter().Init();
    refs.SpecialTimeLimitedPlayerOfferManager().InitAwake(refs);
    refs.NoAdsOfferManager().Init(refs);
    refs.PlayerRequirementGoldOfferManager().Init(refs);
}

void GameManager::InitializeAfterServicesInitialized() {
    referenceManager->LiveOpsPackManager().GetLiveOpsPacksFromRemote();
    referenceManager->TimeLimitedPackManager().InitAfterRemoteConnected();
}

void GameManager::Update() {
    if (!isGameInitialized) return;
    ReferenceManager& refs = *referenceManager;
    const float dt = engine::Time::deltaTime();
    refs.PlayersManager().Tick(dt);
    if (MapReferenceManager* court = mapReferenceManager.Get(); court && court->ballsManager)
        court->ballsManager->Tick(dt);
    refs.TimersManager().Tick();
    refs.MapUpgradePriceCalculationManager().CheckUpgradeNotification(dt);
    refs.UiManager().Tick(dt);
    refs.BoosterManager().Tick(engine::Time::unscaledDeltaTime());
    unbiasedTimerManager->Tick(dt);
    internetControlManager->timer += dt;
    if (internetControlManager->timer > InternetControlManager::checkInternetTimer) {
        internetControlManager->timer = 0;
        internetControlManager->CheckInternetConnection();
    }
    refs.QueueManager().Tick(dt);
    refs.TimeManager().Tick(dt);
    refs.AnalyticsManager().Tick(dt);
    refs.ObjectiveManager().Tick(dt);
    if (safeAreaChangeDetection) safeAreaChangeDetection->Tick();
    if (autosave_.Tick(engine::Time::unscaledDeltaTime())) SaveProgress();
}

void GameManager::OnApplicationPause(bool pauseStatus) {
    if (!isGameInitialized) return;
    if (pauseStatus) {
        gameRestartController->GamePaused();
        SaveDataBeforeQuit();
        isSavedOnLastPause = true;
        PrepareOnPauseNotifications();
    } else {
        isSavedOnLastPause = false;
        if (gameRestartController->CheckIfGameNeedsRestart()) PrepareNotifications();
    }
    EventManager::ApplicationPauseStateChanged(pauseStatus);
}

void GameManager::OnApplicationQuit() {
    if (isGameInitialized && !isSavedOnLastPause) SaveDataBeforeQuit();
}

void GameManager::SaveDataBeforeQuit() {
    engine::Log::Info("Saving Started");
    SaveProgress();
    engine::Log::Info("Saving Finished");
}

void GameManager::SaveProgress() {
    referenceManager->GlobalVariables().lastPlayTime = PlatformServices::Current().unbiasedClock->Now();
    referenceManager->AllMapsManager().SetLastActiveTimeForActiveMap();
    referenceManager->AllMapsManager().SetLastActiveMapId();
    referenceManager->SaveManager().SaveData();
    autosave_.Restart();
}

void GameManager::InitNotifications(GlobalVariablesHolder_SO& globalVariables) {
    mobileNotifications_ACTIVE = gameObject().GetComponent<MobileNotifications_BASE>();
    if (mobileNotifications_ACTIVE) mobileNotifications_ACTIVE->Init(*referenceManager, globalVariables);
}

void GameManager::PrepareNotifications() {
    if (mobileNotifications_ACTIVE) mobileNotifications_ACTIVE->PrepareAllNotifications();
}

void GameManager::PrepareOnPauseNotifications() {
    if (mobileNotifications_ACTIVE) mobileNotifications_ACTIVE->PrepareOnPauseNotifications();
}
