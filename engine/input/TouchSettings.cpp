/*
 * Sorts a lifted finger into tap, swipe or neither; the tap is tested first, so it wins where the
 * limits overlap.
 */
#include "engine/input/TouchSettings.h"

#include "engine/input/Finger.h"

namespace engine::input {

Release TouchSettings::Classify(const Finger& finger) const {
    if (finger.cancelled || finger.holdStarted) return Release::None;
    if (finger.age <= tapMaxTime && finger.maxScaledMove <= tapMaxMove) return Release::Tap;
    // This measures start to end, so a finger that strays 60 units and returns is neither tap nor
    // swipe by default.
    if (!finger.pinched && finger.age <= swipeMaxTime && finger.ScaledSwipeDelta().Length() >= swipeMinDistance)
        return Release::Swipe;
    return Release::None;
}

} // namespace engine::input
