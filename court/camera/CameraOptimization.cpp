/*
 * Reacts to panel events in two separate ways: full panels swap the court camera's culling mask,
 * and main panels hide or show the navigation bars through one state object per bar. InitAwake
 * captures the mask to restore and each bar's present state, so it has to run while both are at
 * their normal values.
 */
#include "court/camera/CameraOptimization.h"

#include "core/events/UIEventManager.h"
#include "core/text/VDebug.h"
#include "court/camera/NavigationBars.h"
#include "engine/camera/Camera.h"
#include "engine/core/CallTrace.h"

void CameraOptimization::InitAwake(engine::camera::Camera& camera) {
    engine::CallTrace::Mark("CameraOptimization::InitAwake");
    canvasStates.clear();
    // Bars are added in number order, so canvasStates can be indexed by the bar constants below.
    // Each constructor asks NavigationBars for its bar's state, so the bars must exist by now.
    for (int bar = 0; bar < NavigationBars::kCount; ++bar) canvasStates.emplace_back(bar);
    mainCamera = &camera;
    defaultCullingMask = camera.cullingMask;
    // Clearing first keeps a repeated InitAwake from handling each event twice.
    subscriptions_.Clear();
    subscriptions_.Add(UIEventManager::OnFullPanelOpened, this, &CameraOptimization::SetCameraCullingToFullPanel);
    subscriptions_.Add(UIEventManager::OnFullPanelClosed, this, &CameraOptimization::SetCameraCullingToDefault);
    subscriptions_.Add(UIEventManager::OnMainPanelOpened, this, [this] { EnableCanvasStates(false); });
    subscriptions_.Add(UIEventManager::OnMainPanelClosed, this, [this] { EnableCanvasStates(true); });
    // Navigation while the bars are away decides whether each lower bar comes back.
    subscriptions_.Add(UIEventManager::OnClickOpenOverviewLowerNavigationPanel, this,
                       [this] { canvasStates[NavigationBars::kOverviewLower].WriteOriginalState(true); });
    // Only the remembered flag changes here; the bar itself stays as it is until
    // EnableCanvasStates(true).
    subscriptions_.Add(UIEventManager::OnClickCloseOverviewLowerNavigationPanel, this,
                       [this] { canvasStates[NavigationBars::kOverviewLower].WriteOriginalState(false); });
    subscriptions_.Add(UIEventManager::OnClickOpenPlayerLowerNavigationPanel, this,
                       [this] { canvasStates[NavigationBars::kPlayerLower].WriteOriginalState(true); });
    subscriptions_.Add(UIEventManager::OnClickClosePlayerLowerNavigationPanel, this,
                       [this] { canvasStates[NavigationBars::kPlayerLower].WriteOriginalState(false); });
}

void CameraOptimization::OnDisable() { subscriptions_.Clear(); }

void CameraOptimization::SetCameraCullingToFullPanel() {
    if (auto* camera = mainCamera.Get()) camera->cullingMask = fullPanelCullingMask;
}

void CameraOptimization::SetCameraCullingToDefault() {
    if (auto* camera = mainCamera.Get()) camera->cullingMask = defaultCullingMask;
}

void CameraOptimization::EnableCanvasStates(bool value) {
    for (CanvasStateControllerForCameraOptimization& state : canvasStates) state.EnableCanvasState(value);
}

// Takes the bars' present state as the one to restore; called while they are hidden, it would
// record them as off.
void CameraOptimization::RefreshOriginalStates() {
    VDebug::Log("CameraOptimization - RefreshOriginalStates - ");
    for (CanvasStateControllerForCameraOptimization& state : canvasStates) state.RefreshOriginalState();
}
