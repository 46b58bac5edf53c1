/*
 * Turns left and right clicks into requests to change player, and follows the two camera events to
 * keep the flag that IsEnabled reports.
 */
#include "court/camera/GameviewPlayerSwitchController.h"

#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"

void GameviewPlayerSwitchController::Init(ReferenceManager&) {
    subscriptions_.Add(EventManager::OnCameraSwitching, this, &GameviewPlayerSwitchController::CameraSwitching);
    subscriptions_.Add(EventManager::OnCameraSwitched, this, &GameviewPlayerSwitchController::CameraSwitched);
}

void GameviewPlayerSwitchController::OnDisable() {
    subscriptions_.Clear();
}

// The slot is asked for at each click, so the request goes to whichever slot is active then.
void GameviewPlayerSwitchController::OnClickLeft() { UIEventManager::SwitchPreviousPlayer(EventManager::GetActiveSlot()); }

void GameviewPlayerSwitchController::OnClickRight() { UIEventManager::SwitchNextPlayer(EventManager::GetActiveSlot()); }

void GameviewPlayerSwitchController::CameraSwitching() { isEnabled = false; }

void GameviewPlayerSwitchController::CameraSwitched() { isEnabled = true; }
