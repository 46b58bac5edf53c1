#pragma once

#include "engine/core/Component.h"
#include "ui/shell/UiStartSteps.h"

#include <array>
#include <functional>
#include <string_view>

class ReferenceManager;
class OfflineEarningsPanel;
class LoadingPanel;
class MapTransitionPanel;

// Runs the UI's start-up steps and its per-frame tick in their fixed order (UiStartSteps.h). Each
// subsystem provides the steps of the panels it builds when it adds them to the scene; a step that
// nobody provided is skipped with a log line, so a build without a panel still starts. Every step is
// logged as it runs, and the tick order once, at the first tick.
class UIManager : public engine::Component {
public:
    using StepCall = std::function<void(ReferenceManager&)>;
    using TickCall = std::function<void(float deltaTime)>;

    // Read by other components.
    OfflineEarningsPanel* offlineEarningsPanel = nullptr;
    LoadingPanel* loadingPanel = nullptr;
    MapTransitionPanel* mapTransitionPanel = nullptr;

    // call is one of kUiStartSteps' calls, tickName one of kUiTickOrder; another name, or a step
    // provided twice, throws std::logic_error (a wiring fault, found when the scene is built).
    void ProvideStep(std::string_view call, StepCall step);
    void ProvideTick(std::string_view tickName, TickCall tick);

    // The loading panel's step takes no registry; it is handed on for the uniform step call.
    void InitBeforeServices(ReferenceManager& referenceManager);
    void Init(ReferenceManager& referenceManager);
    void InitStartBeforeServices();
    void InitStartAfterServices();
    void Tick(float deltaTime);

private:
    void RunPhase(UiPhase phase, ReferenceManager& referenceManager);
    void LogTickOrder() const;
    ReferenceManager& Registry() const;

    ReferenceManager* referenceManager_ = nullptr;
    std::array<StepCall, kUiStartSteps.size()> steps_;
    std::array<TickCall, kUiTickOrder.size()> ticks_;
    bool tickOrderLogged_ = false;
};
