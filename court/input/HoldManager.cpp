/*
 * Recomputes one shared flag from two inputs, the finger count and whether the queue is empty,
 * each time it hears of a change in either. The finger passed with an event is not used, since
 * Refresh asks the input system for the count.
 */
#include "court/input/HoldManager.h"

#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/UIEventManager.h"
#include "engine/core/CallTrace.h"
#include "engine/input/InputSystem.h"

void HoldManager::InitAwake() {
    engine::CallTrace::Mark("HoldManager::InitAwake");
    boolVariable = &GlobalVariablesHolder_SO::Instance().IsHoldingFingerOnEmptyQueue();
    if (input_) {
        input_->onFingerDown.Subscribe(this, &HoldManager::FingerDown);
        input_->onFingerUp.Subscribe(this, &HoldManager::FingerUp);
    }
    subscriptions_.Add(UIEventManager::OnQueuesFullnessChanged, this, &HoldManager::QueuesFullnessChanged);
    subscribed_ = true;
}

// The input system may be torn down before the scene, so its notices are left subscribed and a
// disabled manager ignores them instead.
void HoldManager::OnDisable() {
    if (!subscribed_) return;
    subscribed_ = false;
    subscriptions_.Clear();
}

void HoldManager::FingerDown(const engine::input::Finger&) { Refresh(); }

void HoldManager::FingerUp(const engine::input::Finger&) { Refresh(); }

void HoldManager::QueuesFullnessChanged(bool isAnyPanelPresent) {
    isQueueEmpty = !isAnyPanelPresent;
    Refresh();
}

void HoldManager::Refresh() {
    // Must come before input_ is used, as the input system may already be gone once the manager is
    // disabled. The flag then keeps its last value.
    if (!subscribed_ || !boolVariable) return;
    const bool fingerDown = input_ && input_->FingerCount() > 0;
    boolVariable->SetValue(fingerDown && isQueueEmpty);
}
