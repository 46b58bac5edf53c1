/*
 * Compares the fingers' mean distance from their centre at the end of the previous frame with the
 * present one, and folds the device's pinch steps into the same ratio. Each finger's
 * lastScreenPosition must be set before the frame's moves are applied.
 */
#include "engine/input/PinchRecogniser.h"

namespace engine::input {

namespace {

// The mean distance of the fingers from their centre, now or at the end of the previous frame.
float Spread(std::span<const Finger> fingers, bool ignoreUi, bool previous) {
    Vector2 centre;
    int n = 0;
    // A finger that went down this frame has no earlier position to compare, so both spreads leave
    // it out.
    auto counts = [&](const Finger& f) { return f.down && !f.begunThisFrame && !(ignoreUi && f.startedOverUi); };
    for (const Finger& f : fingers)
        if (counts(f)) {
            centre = centre + (previous ? f.lastScreenPosition : f.screenPosition);
            ++n;
        }
    if (n < 2) return 0;
    centre = centre / static_cast<float>(n);
    float total = 0;
    for (const Finger& f : fingers)
        if (counts(f)) total += ((previous ? f.lastScreenPosition : f.screenPosition) - centre).Length();
    return total / static_cast<float>(n);
}

} // namespace

bool PinchRecogniser::Update(std::span<const Finger> fingers, std::span<const float> deviceRatios, bool ignoreUi) {
    Gesture gesture;
    for (const Finger& f : fingers)
        if (f.down && !(ignoreUi && f.startedOverUi)) ++gesture.fingerCount;
    const float before = Spread(fingers, ignoreUi, true);
    const float now = Spread(fingers, ignoreUi, false);
    // A spread of 0 means fewer than two counted fingers, or fingers on one point, and gives no
    // usable ratio.
    const bool fingersPinched = before > 0 && now > 0 && before != now;
    if (fingersPinched) gesture.pinchRatio = before / now;
    bool devicePinched = false;
    for (float step : deviceRatios)
        if (step > 0) {
            // Steps run opposite to pinchRatio, hence the division: fingers spreading from 100 to
            // 200 give 0.5, and a step of 1.25 makes it 0.4.
            gesture.pinchRatio /= step;
            devicePinched = true;
        }
    if (devicePinched && gesture.fingerCount < 2) gesture.fingerCount = 2;
    if (gesture.fingerCount > 0) onGesture.Raise(gesture);
    return fingersPinched;
}

} // namespace engine::input
