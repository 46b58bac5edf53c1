/*
 * Raises onSwipe first, then hands the world-end listener the swipe's end point, converted at
 * depth_.
 */
#include "engine/input/SwipeRecogniser.h"

#include "engine/core/Log.h"

namespace engine::input {

void SwipeRecogniser::Swiped(const Finger& finger) {
    onSwipe.Raise(finger);
    if (!worldEnd_) return;
    // A missing conversion is logged at every swipe that has a world-end listener.
    if (!screenToWorld_) {
        Log::Error("a swipe's world end point is listened for, but no camera converts screen points to the world");
        return;
    }
    worldEnd_(screenToWorld_(finger.screenPosition, depth_));
}

} // namespace engine::input
