#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include <vector>

namespace engine {
class Button;
class RectTransform;
} // namespace engine

// Keeps a popup's buttons inactive for a moment after it opens, so that a tap meant for what was on
// screen before does not press them; optionally they grow in meanwhile.
class DelayedButtonActiver : public engine::Component {
public:
    struct DelayedButton {
        engine::Handle<engine::Button> button;
        engine::Handle<engine::RectTransform> rectTransform;
    };

    std::vector<DelayedButton> buttons;
    float seconds = 1;                              // of game time
    bool useInteractableFieldInsteadEnabledField = false; // grey the buttons out instead of switching them off
    bool useAnimation = false;                      // scale each from 0 to 1 over the wait

    // Called by the popup when it opens.
    void StartDelayedActiver();

private:
    void SetActive(bool active);
    engine::Routine ActivateLater();
};
