/*
 * Moves a panel's top anchor to the safe area's upper edge and stretches the background by the
 * distance lost. Awake records the authored positions and size and does the first fit; later fits,
 * run on the event while enabled, work from those records and not from the last result.
 */
#include "ui/shell/NotchController.h"

#include "core/events/UIEventManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace {

engine::CanvasScaler* RootScaler(engine::GameObject& object) {
    engine::GameObject* root = &object;
    while (root->parent()) root = root->parent();
    // Only the topmost object is searched; with no scaler there the ratio falls back to 1.
    return root->GetComponent<engine::CanvasScaler>();
}

} // namespace

void NotchController::Awake() {
    Panel = gameObject().GetComponent<engine::RectTransform>();
    canvasScaler = RootScaler(gameObject());
    if (engine::RectTransform* panel = Panel.Get()) {
        panelOriginalLocalPositionY = panel->PositionInParent().y;
        panelOriginalAnchoredPositionY = panel->anchoredPosition.y;
    }
    if (engine::RectTransform* background = backGroundRect.Get()) sizeDeltaBackGround = background->sizeDelta;
    ApplySafeArea();
}

void NotchController::OnEnable() {
    subscriptions_.Add(UIEventManager::OnSafeAreaChanged, this, &NotchController::ApplySafeArea);
}

void NotchController::OnDisable() { subscriptions_.Clear(); }

void NotchController::ApplySafeArea() {
    engine::RectTransform* panel = Panel.Get();
    const float screenHeight = static_cast<float>(engine::Screen::height());
    if (!panel || screenHeight <= 0) return;
    // Each fit starts from the authored place, so repeated changes do not raise the panel again and again.
    panel->anchoredPosition.y = panelOriginalAnchoredPositionY;
    const engine::Rect safeArea = engine::Screen::safeArea();
    // A safe area from 0 to 2300 on a 2400-pixel screen puts the anchor at 2300 / 2400, about
    // 0.96.
    panel->anchorMax.y = (safeArea.y + safeArea.height) / screenHeight;
    const engine::CanvasScaler* scaler = canvasScaler.Get();
    screenCanvasScalerRatio = scaler ? scaler->referenceResolution.y / screenHeight : 1;
    // Positive when the panel moved down: a shift of 100 at ratio 0.8 gives 80.
    const float d = (panelOriginalLocalPositionY - panel->PositionInParent().y) * screenCanvasScalerRatio;
    if (engine::RectTransform* background = backGroundRect.Get())
        background->sizeDelta = {sizeDeltaBackGround.x, sizeDeltaBackGround.y + d};
    if (d > 0) panel->anchoredPosition.y += offsetForAndroidY;
}
