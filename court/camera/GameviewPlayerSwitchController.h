#pragma once

#include "engine/core/Component.h"
#include "engine/core/Subscriptions.h"

class ReferenceManager;

// The game view's left and right buttons: they move the view to the previous or next seated
// player. Knows whether the camera is moving, during which the switch is off.
class GameviewPlayerSwitchController : public engine::Component {
public:
    // From the UI's start-up; the buttons ask the gameplay for the active slot themselves.
    void Init(ReferenceManager& referenceManager);

    void OnClickLeft();
    void OnClickRight();

    // False while the camera moves between slots or views.
    bool IsEnabled() const { return isEnabled; }

    void OnDisable() override;

private:
    void CameraSwitching();
    void CameraSwitched();

    bool isEnabled = true;
    engine::Subscriptions subscriptions_;
};
