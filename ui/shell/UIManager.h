#pragma once

#include "engine/core/Component.h"

class ReferenceManager;
class OfflineEarningsPanel;
class LoadingPanel;
class MapTransitionPanel;
class TopPanel;
class UpperNavigationPanel;
class PlayerLowerNavigationPanel;
class OverviewCourtSwitchController;
class OverviewLowerNavigationPanel;
class OverviewSlotPopUpUI;
class OverviewSlotsUI;
class OverviewSlotUnlockInfoPanel;

// Holds the panels and runs the UI's start-up steps and its per-frame tick.
class UIManager : public engine::Component {
public:
    OfflineEarningsPanel* offlineEarningsPanel = nullptr;
    LoadingPanel* loadingPanel = nullptr;
    MapTransitionPanel* mapTransitionPanel = nullptr;
    TopPanel* topPanel = nullptr;
    UpperNavigationPanel* upperNavigationPanel = nullptr;
    PlayerLowerNavigationPanel* playerLowerNavigationPanel = nullptr;
    OverviewLowerNavigationPanel* overviewLowerNavigationPanel = nullptr;
    OverviewCourtSwitchController* overviewCourtSwitchController = nullptr;
    OverviewSlotsUI* overviewSlotsUI = nullptr;
    OverviewSlotPopUpUI* overviewSlotPopUpUI = nullptr;
    OverviewSlotUnlockInfoPanel* overviewSlotUnlockInfoPanel = nullptr;

    void InitBeforeServices();
    void Init(ReferenceManager& referenceManager);
    void InitStartBeforeServices();
    void InitStartAfterServices();
    void Tick(float deltaTime);

private:
    ReferenceManager* referenceManager_ = nullptr;
};
