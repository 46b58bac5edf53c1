#pragma once

#include "engine/core/Component.h"

class ReferenceManager;
class OfflineEarningsPanel;
class LoadingPanel;
class MapTransitionPanel;

// Holds the panels and runs the UI's start-up steps and its per-frame tick.
class UIManager : public engine::Component {
public:
    OfflineEarningsPanel* offlineEarningsPanel = nullptr;
    LoadingPanel* loadingPanel = nullptr;
    MapTransitionPanel* mapTransitionPanel = nullptr;

    void InitBeforeServices();
    void Init(ReferenceManager& referenceManager);
    void InitStartBeforeServices();
    void InitStartAfterServices();
    void Tick(float deltaTime);

private:
    ReferenceManager* referenceManager_ = nullptr;
};
