#pragma once

#include "ui/shell/CanvasController.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <optional>

namespace engine {
class GraphicRaycaster;
}
class PanelAnimatorController;

// Base of every screen: full-screen panels, sub-panels, popups and bars. Open and close are the
// panel's logical state; show and hide only switch its canvas (drawing and input), so a panel
// hidden under a full-screen panel stays open, keeps ticking and keeps its subscriptions.
class Panel_Base : public engine::Component {
public:
    // Covers the whole screen: the queue hides what it covers while it is a lane's top.
    bool isPanelFullPanel = false;
    engine::Handle<PanelAnimatorController> panelAnimatorController;

    bool IsOpen = false;
    bool IsShown = false;
    bool IsPanelFullPanel() const { return isPanelFullPanel; }

    void OnEnable() override;

    virtual void OpenPanel();
    virtual void ClosePanel();
    virtual void ShowPanel();
    virtual void HidePanel();
    virtual void HidePanelForOverlayOptimization() { HidePanel(); }
    virtual void ShowPanelForOverlayOptimization() { ShowPanel(); }
    void EnableInteraction();
    void DisableInteraction();
    // The queue calls this on the top item when the back key is released.
    virtual void OnAndroidBackButtonClicked() {}

protected:
    CanvasController& Canvas();

private:
    std::optional<CanvasController> canvasController;
    engine::Handle<engine::GraphicRaycaster> _hitTester;
};
