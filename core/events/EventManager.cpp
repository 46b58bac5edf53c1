#include "core/events/EventManager.h"

#include "core/events/UIEventManager.h"

void EventManager::ActiveMapChanged(Map_SO* map) {
    UIEventManager::HideAllUpgradeNotifications();
    OnActiveMapChanged.Raise(map);
}
