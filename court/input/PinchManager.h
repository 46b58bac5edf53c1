#pragma once

#include "engine/core/Component.h"

namespace engine::input {
class InputSystem;
struct Gesture;
} // namespace engine::input

// Turns two-finger pinches into the notices that switch between the court and the overview:
// fingers closing go to the overview, fingers spreading come back.
class PinchManager : public engine::Component {
public:
    // A frame's pinch ratio (previous spread over current) at or beyond these counts.
    static constexpr float kClosedRatio = 1.25f;
    static constexpr float kOpenedRatio = 0.9f;

    // The host's input; needed before InitAwake.
    void SetInputSystem(engine::input::InputSystem& input) { input_ = &input; }

    void InitAwake();

    void OnDisable() override;

private:
    void Gestured(const engine::input::Gesture& gesture);

    engine::input::InputSystem* input_ = nullptr;
    bool subscribed_ = false;
};
