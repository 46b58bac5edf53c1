/*
 * Opens the courts list and raises the badge by one for each court index higher than those already
 * announced.
 */
#include "ui/shell/buttons/OpenCourtsPanel_Button.h"

#include "core/data/Map_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"

namespace {
void RaiseBadge() { UIEventManager::ShowAttentionNotification(AttentionNotificationType::OverviewButton, 1, false); }
} // namespace

void OpenCourtsPanel_Button::SetActiveNewCourtAvailableNotification(bool active) {
    if (active) RaiseBadge();
}

void OpenCourtsPanel_Button::OnEnable() {
    Button_Base::OnEnable();
    subscriptions_.Add(EventManager::OnNewCourtIsAvailable, this, &OpenCourtsPanel_Button::OnNewCourtIsAvailable);
}

void OpenCourtsPanel_Button::OnDisable() {
    Button_Base::OnDisable();
    subscriptions_.Clear();
    // Forgetting the highest index lets the same courts be announced again after the next enable.
    _lastAvailableCourtIndex = 0;
}

void OpenCourtsPanel_Button::OnClick() { UIEventManager::OpenCourtsPanel(QueueType::Original); }

void OpenCourtsPanel_Button::OnNewCourtIsAvailable(Map_SO* map) {
    // Repeats and lower indices stay silent: 2, 2, 1, 3 raises the badge twice. Index 0 never
    // does.
    if (!map || map->index <= _lastAvailableCourtIndex) return;
    _lastAvailableCourtIndex = map->index;
    RaiseBadge();
}
