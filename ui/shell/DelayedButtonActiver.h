#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace engine {
class Button;
class GameObject;
} // namespace engine

// Keeps a popup's buttons inactive for a short while after it opens, so that a tap meant for what
// was under it cannot press them; optionally they grow from nothing over the same time.
class DelayedButtonActiver : public engine::Component {
public:
    struct DelayedButton {
        engine::Handle<engine::Button> button;
        engine::Handle<engine::GameObject> rectTransform; // the node that grows when useAnimation is set
    };

    std::vector<DelayedButton> buttons;
    float seconds = 1; // of game time
    // Clears the buttons' interactable flag instead of switching the button components off.
    bool useInteractableFieldInsteadEnabledField = false;
    bool useAnimation = false;

    // Deactivates every listed button now and activates them again after `seconds`.
    void StartDelayedActiver();

private:
    void SetActive(bool active);
    engine::Routine ActivateLater();
};
