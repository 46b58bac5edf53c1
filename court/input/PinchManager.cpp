#include "court/input/PinchManager.h"

#include "core/events/UIEventManager.h"
#include "engine/core/CallTrace.h"
#include "engine/input/InputSystem.h"

void PinchManager::InitAwake() {
    engine::CallTrace::Mark("PinchManager::InitAwake");
    if (input_) input_->pinches().onGesture.Subscribe(this, &PinchManager::Gestured);
    subscribed_ = true;
}

// The input system may be torn down before the scene, so its notice is left subscribed and a
// disabled manager ignores it instead.
void PinchManager::OnDisable() { subscribed_ = false; }

void PinchManager::Gestured(const engine::input::Gesture& gesture) {
    if (!subscribed_ || gesture.fingerCount < 2) return;
    const float r = gesture.pinchRatio;
    if (r >= kClosedRatio)
        UIEventManager::PinchClosed();
    else if (r <= kOpenedRatio)
        UIEventManager::PinchOpened();
}
