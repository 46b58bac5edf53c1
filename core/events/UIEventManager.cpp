#include "core/events/UIEventManager.h"

#include "core/text/VDebug.h"

void UIEventManager::QueuesFullnessChanged(bool isAnyPanelPresent) {
    VDebug::Log(isAnyPanelPresent ? "Queue Fullness State Changed Any Panel Present: True"
                                  : "Queue Fullness State Changed Any Panel Present: False");
    OnQueuesFullnessChanged.Raise(isAnyPanelPresent);
}
