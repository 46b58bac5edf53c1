/*
 * Keeps two states apart: IsOpen lasts from OpenPanel to ClosePanel, while IsShown follows the
 * canvas, so an open panel can be hidden and shown again. OpenPanel and ClosePanel switch the
 * animators first and then call ShowPanel or HidePanel.
 */
#include "ui/shell/Panel_Base.h"

#include "ui/shell/PanelAnimatorController.h"
#include "core/analytics/GameAnalytics.h"
#include "engine/core/GameObject.h"
#include "engine/ui/GraphicRaycaster.h"

void Panel_Base::OnEnable() {
    Canvas();
    if (!panelAnimatorController) panelAnimatorController = gameObject().GetComponent<PanelAnimatorController>();
    if (!_hitTester) _hitTester = gameObject().GetComponent<engine::GraphicRaycaster>();
}

CanvasController& Panel_Base::Canvas() {
    // Made on first use, so a show before OnEnable also finds a controller.
    if (!canvasController) canvasController.emplace(gameObject());
    return *canvasController;
}

void Panel_Base::OpenPanel() {
    // On before the show, since an animator that is off ignores triggers.
    if (PanelAnimatorController* animators = panelAnimatorController.Get()) animators->SetAnimators(true);
    ShowPanel();
    IsOpen = true;
}

void Panel_Base::ClosePanel() {
    if (PanelAnimatorController* animators = panelAnimatorController.Get()) animators->SetAnimators(false);
    HidePanel();
    IsOpen = false;
}

// Every show is a screen view, also a panel shown again after a full screen left it.
void Panel_Base::ShowPanel() {
    Canvas().EnableCanvas();
    IsShown = true;
    GameAnalytics::Current().LogView(gameObject().name());
}

void Panel_Base::HidePanel() {
    Canvas().DisableCanvas();
    IsShown = false;
}

void Panel_Base::EnableInteraction() {
    // Does nothing until OnEnable has found a hit-tester.
    if (engine::GraphicRaycaster* hitTester = _hitTester.Get()) hitTester->SetEnabled(true);
}

void Panel_Base::DisableInteraction() {
    if (engine::GraphicRaycaster* hitTester = _hitTester.Get()) hitTester->SetEnabled(false);
}
