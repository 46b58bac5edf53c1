/*
 * Steps a finger's hold through its start, held and end events, keeping the state in the finger's
 * own flags.
 */
#include "engine/input/HoldRecogniser.h"

namespace engine::input {

void HoldRecogniser::Update(Finger& finger, const TouchSettings& settings) {
    if (finger.held) {
        if (finger.maxScaledMove > settings.holdMaxMove) {
            finger.held = false;
            onHoldEnd.Raise(finger);
        } else {
            onHeld.Raise(finger);
        }
        return;
    }
    // holdStarted stays set after held is cleared, so a finger whose hold ended by straying does
    // not begin a second one.
    if (finger.holdStarted || (finger.startedOverUi && settings.ignoreStartedOverUi)) return;
    if (finger.age >= settings.holdTime && finger.maxScaledMove <= settings.holdMaxMove) {
        finger.held = finger.holdStarted = true;
        onHoldStart.Raise(finger);
    }
}

void HoldRecogniser::Lifted(Finger& finger) {
    if (!finger.held) return;
    finger.held = false;
    onHoldEnd.Raise(finger);
}

} // namespace engine::input
