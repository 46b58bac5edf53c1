#pragma once

#include "engine/core/Event.h"
#include "engine/input/Finger.h"

#include <span>

namespace engine::input {

// The fingers of one frame taken together.
struct Gesture {
    int fingerCount = 0; // down and not lifted
    // The fingers' previous spread over their current one: above 1 they moved together, below 1
    // apart; 1 when nothing changed or fewer than two fingers moved.
    float pinchRatio = 1;
};

// Measures pinches once a frame, from two or more fingers or from the device's own pinch steps (a
// mouse wheel), which count as two fingers.
class PinchRecogniser {
public:
    // Once a frame while a finger is down or the device pinched.
    Event<void(const Gesture&)> onGesture;

    // deviceRatios are the feed's steps (above 1 spreads, below 1 closes). fingers are the slots,
    // of which those down count; with ignoreUi, fingers that went down on UI do not. True when
    // the fingers themselves changed their spread this frame.
    bool Update(std::span<const Finger> fingers, std::span<const float> deviceRatios, bool ignoreUi);
};

} // namespace engine::input
