#pragma once

#include "engine/core/Event.h"
#include "engine/input/Finger.h"
#include "engine/input/TouchSettings.h"

namespace engine::input {

// A finger kept still for TouchSettings::holdTime starts a hold; it is held every later frame and
// ends when the finger is lifted or strays beyond holdMaxMove.
class HoldRecogniser {
public:
    Event<void(const Finger&)> onHoldStart;
    Event<void(const Finger&)> onHeld;
    Event<void(const Finger&)> onHoldEnd;

    // Once a frame for every finger that is down.
    void Update(Finger& finger, const TouchSettings& settings);
    // The finger was lifted or cancelled.
    void Lifted(Finger& finger);
};

} // namespace engine::input
