/*
 * Sets the shared flag before announcing the choice, so that listeners that read IsSwipeActive
 * already find the new mode.
 */
#include "court/input/InputControlSwitch.h"

#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/EventManager.h"
#include "core/save/SaveManager.h"

void InputControlSwitch::Choose(InputControlType type) {
    GlobalVariablesHolder_SO::Instance().IsSwipeActive().SetValue(type == InputControlType::Swipe);
    SaveManager::SaveGlobalGameData(true);
    EventManager::InputControlTypeChanged(type);
}
