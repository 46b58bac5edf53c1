#include "court/camera/GameviewPlayerSwitchController.h"

#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"

void GameviewPlayerSwitchController::Init(ReferenceManager&) {
    EventManager::OnCameraSwitching.Subscribe(this, &GameviewPlayerSwitchController::CameraSwitching);
    EventManager::OnCameraSwitched.Subscribe(this, &GameviewPlayerSwitchController::CameraSwitched);
    subscribed_ = true;
}

void GameviewPlayerSwitchController::OnDisable() {
    if (!subscribed_) return;
    subscribed_ = false;
    EventManager::OnCameraSwitching.Unsubscribe(this, &GameviewPlayerSwitchController::CameraSwitching);
    EventManager::OnCameraSwitched.Unsubscribe(this, &GameviewPlayerSwitchController::CameraSwitched);
}

void GameviewPlayerSwitchController::OnClickLeft() { UIEventManager::SwitchPreviousPlayer(EventManager::GetActiveSlot()); }

void GameviewPlayerSwitchController::OnClickRight() { UIEventManager::SwitchNextPlayer(EventManager::GetActiveSlot()); }

void GameviewPlayerSwitchController::CameraSwitching() { isEnabled = false; }

void GameviewPlayerSwitchController::CameraSwitched() { isEnabled = true; }
