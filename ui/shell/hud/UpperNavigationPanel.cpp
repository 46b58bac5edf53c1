/*
 * Ties the bar to its events for as long as it is enabled: OnEnable subscribes and OnDisable drops
 * the subscriptions. Open and close requests and the dunk open or close the panel, while a camera
 * view switch only blocks its interaction until the switch is over.
 */
#include "ui/shell/hud/UpperNavigationPanel.h"

#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"

void UpperNavigationPanel::OnEnable() {
    Panel_Base::OnEnable();
    subscriptions_.Add(UIEventManager::OnOpenUpperNavigationPanel, this, [this] { OpenPanel(); });
    subscriptions_.Add(UIEventManager::OnCloseUpperNavigationPanel, this, [this] { ClosePanel(); });
    subscriptions_.Add(UIEventManager::OnShowUIAfterDunk, this, [this] { OpenPanel(); });
    subscriptions_.Add(UIEventManager::OnHideUIForDunk, this, [this] { ClosePanel(); });
    subscriptions_.Add(EventManager::OnCameraViewSwitching, this, [this] { DisableInteraction(); });
    subscriptions_.Add(EventManager::OnCameraViewSwitched, this, [this] { EnableInteraction(); });
}

void UpperNavigationPanel::OnDisable() { subscriptions_.Clear(); }
