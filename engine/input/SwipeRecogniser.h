#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/input/Finger.h"
#include "engine/ui/Vector2.h"

#include <functional>
#include <utility>

namespace engine::input {

// Reports swipes: every listener of onSwipe, and the one world-end listener with the point in the
// world under the swipe's end, at the authored depth in front of the camera.
class SwipeRecogniser {
public:
    // The camera's conversion of a screen point at a depth to a world point.
    using ScreenToWorld = std::function<Vector3(Vector2 screenPosition, float depth)>;
    using WorldEndListener = std::function<void(Vector3 worldEnd)>;

    Event<void(const Finger&)> onSwipe;

    void SetScreenToWorld(ScreenToWorld convert, float depth) {
        screenToWorld_ = std::move(convert);
        depth_ = depth;
    }
    // Replaces the listener before.
    void SetWorldEndListener(WorldEndListener listener) { worldEnd_ = std::move(listener); }

    // The finger's scaled distance from where it went down to where it is now.
    static float ScaledDistance(const Finger& finger) { return finger.ScaledSwipeDelta().Length(); }

    // A lifted finger that counted as a swipe.
    void Swiped(const Finger& finger);

private:
    ScreenToWorld screenToWorld_;
    WorldEndListener worldEnd_;
    float depth_ = 10;
};

} // namespace engine::input
