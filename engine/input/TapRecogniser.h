#pragma once

#include "engine/input/Finger.h"

#include <functional>
#include <utility>

namespace engine::input {

// Reports taps to exactly one listener: setting a listener replaces the one before.
class TapRecogniser {
public:
    using Listener = std::function<void(const Finger&)>;

    void SetListener(Listener listener) { listener_ = std::move(listener); }

    // A lifted finger that counted as a tap.
    void Tapped(const Finger& finger) const {
        if (listener_) listener_(finger);
    }

private:
    Listener listener_;
};

} // namespace engine::input
