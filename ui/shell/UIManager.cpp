#include "ui/shell/UIManager.h"

#include "core/bootstrap/ReferenceManager.h"
#include "engine/core/CallTrace.h"
#include "ui/shell/LoadingPanel.h"
#include "ui/shell/MapTransitionPanel.h"
#include "ui/shell/OfflineEarningsPanel.h"
#include "ui/shell/StartAfterServices.h"
#include "ui/shell/hud/OverviewCourtSwitchController.h"
#include "ui/shell/hud/OverviewLowerNavigationPanel.h"
#include "ui/shell/hud/OverviewSlotPopups.h"
#include "ui/shell/hud/OverviewSlotsUI.h"
#include "ui/shell/hud/PlayerLowerNavigationPanel.h"
#include "ui/shell/hud/TopPanel.h"
#include "ui/shell/hud/UpperNavigationPanel.h"

void UIManager::InitBeforeServices() {
    engine::CallTrace::Mark("UIManager::InitBeforeServices");
    if (loadingPanel) loadingPanel->Init();
}

void UIManager::Init(ReferenceManager& referenceManager) {
    engine::CallTrace::Mark("UIManager::Init");
    referenceManager_ = &referenceManager;
    if (topPanel) topPanel->Init(referenceManager);
    if (upperNavigationPanel) {
        upperNavigationPanel->InitAwake();
        upperNavigationPanel->OpenPanel();
    }
    if (playerLowerNavigationPanel) {
        playerLowerNavigationPanel->Init(referenceManager);
        playerLowerNavigationPanel->OpenPanel();
    }
    if (overviewLowerNavigationPanel) overviewLowerNavigationPanel->Init(referenceManager);
    if (overviewSlotsUI) overviewSlotsUI->Init();
    if (overviewSlotPopUpUI) overviewSlotPopUpUI->Init();
    if (overviewSlotUnlockInfoPanel) overviewSlotUnlockInfoPanel->InitAwake(referenceManager);
    if (overviewCourtSwitchController) overviewCourtSwitchController->Init(referenceManager);
    if (mapTransitionPanel) mapTransitionPanel->Init();
    if (offlineEarningsPanel) offlineEarningsPanel->Init(referenceManager);
}

void UIManager::InitStartBeforeServices() { engine::CallTrace::Mark("UIManager::InitStartBeforeServices"); }

void UIManager::InitStartAfterServices() {
    engine::CallTrace::Mark("UIManager::InitStartAfterServices");
    TutorialStart::Current().Init(*referenceManager_);
    ConsentFlowStart::Current().Init(*referenceManager_);
    if (offlineEarningsPanel) offlineEarningsPanel->InitStart();
}

void UIManager::Tick(float deltaTime) {
    engine::CallTrace::Mark("UIManager::Tick");
    if (topPanel) topPanel->Tick(deltaTime);
    if (playerLowerNavigationPanel) playerLowerNavigationPanel->Tick(deltaTime);
    if (overviewLowerNavigationPanel) overviewLowerNavigationPanel->Tick(deltaTime);
}
