#pragma once

#include "core/bootstrap/AutosaveTimer.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscriptions.h"

#include <memory>

class ReferenceManager;
class UnbiasedTimerManager;
class InternetControlManager;
class MapReferenceManager;
class GameRestartController;
class SafeAreaChangeDetection;
class AssetRoutineRunner;
class MobileNotifications_BASE;
class GlobalVariablesHolder_SO;

// The root of the game scene: brings every manager up in one fixed order, owns the only
// per-frame main loop, and saves everything when the application pauses or quits.
class GameManager : public engine::Component {
public:
    GameManager();
    ~GameManager() override;

    bool isGameInitialized = false;
    bool isSavedOnLastPause = false;

    void Initialize();
    void InitializeAfterServicesInitialized();
    // Waits frame by frame until remote configuration has finished, at most 30 s.
    engine::Routine WaitForRemoteConfigInit();
    void SaveDataBeforeQuit();
    // Stamps the moments of leaving (the last play time, the shown court's last active time and
    // index) and saves every record with one flush: on pause, on quit and every 30 s of play.
    void SaveProgress();
    void InitNotifications(GlobalVariablesHolder_SO& globalVariables);
    void PrepareNotifications();
    void PrepareOnPauseNotifications();

    void SetAssetRoutineRunner(AssetRoutineRunner* runner) { assetRoutineRunner = runner; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnApplicationPause(bool pauseStatus) override;
    void OnApplicationQuit() override;

private:
    engine::Routine StartUp();
    void GetManagers();
    void SelfInit();
    void GetMapReferenceManager(MapReferenceManager* announced);
    MapReferenceManager* EventManager_OnGetMapReferenceManager();

    ReferenceManager* referenceManager = nullptr;
    UnbiasedTimerManager* unbiasedTimerManager = nullptr;
    InternetControlManager* internetControlManager = nullptr;
    engine::Handle<MapReferenceManager> mapReferenceManager;
    std::unique_ptr<GameRestartController> gameRestartController;
    std::unique_ptr<SafeAreaChangeDetection> safeAreaChangeDetection;
    AssetRoutineRunner* assetRoutineRunner = nullptr;
    MobileNotifications_BASE* mobileNotifications_ACTIVE = nullptr;
    engine::Subscriptions subscriptions_;
    AutosaveTimer autosave_;
};
