#pragma once

#include "engine/core/Component.h"
#include "engine/core/Subscriptions.h"

namespace engine::input {
class InputSystem;
struct Finger;
} // namespace engine::input

class BoolVariable;

// Keeps the shared flag "a finger is held on the court while no panel is queued" up to date.
class HoldManager : public engine::Component {
public:
    // The host's input; needed before InitAwake.
    void SetInputSystem(engine::input::InputSystem& input) { input_ = &input; }

    void InitAwake();

    void OnDisable() override;

private:
    void FingerDown(const engine::input::Finger& finger);
    void FingerUp(const engine::input::Finger& finger);
    void QueuesFullnessChanged(bool isAnyPanelPresent);
    void Refresh();

    engine::input::InputSystem* input_ = nullptr;
    BoolVariable* boolVariable = nullptr;
    bool isQueueEmpty = true;
    bool subscribed_ = false;
    engine::Subscriptions subscriptions_;
};
