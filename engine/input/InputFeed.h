#pragma once

#include "engine/ui/Vector2.h"

#include <vector>

namespace engine::input {

// Raw pointer input of one frame, in screen pixels with the origin at the bottom left. The desktop
// window fills it from the mouse and touch screen; headless runs fill it from a script. The
// recognisers read it in the input step of the frame, then it is cleared.
enum class FingerPhase { Down, Move, Up, Cancel };

struct FingerEvent {
    int fingerId = 0;
    FingerPhase phase = FingerPhase::Down;
    Vector2 screenPosition;
};

class InputFeed {
public:
    void PushFinger(FingerEvent event) { fingers_.push_back(event); }
    // A pinch step from a device without two fingers (the mouse wheel): > 1 spreads, < 1 closes.
    void PushPinchRatio(float ratio) { pinchRatios_.push_back(ratio); }
    void PushBackKey() { ++backKeys_; }

    const std::vector<FingerEvent>& fingers() const { return fingers_; }
    const std::vector<float>& pinchRatios() const { return pinchRatios_; }
    int backKeys() const { return backKeys_; }

    // Keeps the capacity so that steady-state frames allocate nothing.
    void Clear() {
        fingers_.clear();
        pinchRatios_.clear();
        backKeys_ = 0;
    }

private:
    std::vector<FingerEvent> fingers_;
    std::vector<float> pinchRatios_;
    int backKeys_ = 0;
};

} // namespace engine::input
