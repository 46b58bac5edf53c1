#pragma once

#include "engine/core/Component.h"

namespace engine {

class GameObject;

// Fades and gates a whole subtree: alpha multiplies down the tree; a group that is not
// interactable makes every control below it non-interactable; one that does not block raycasts
// lets pointers pass through everything below it.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // The product of the alphas of the enabled groups on node and above it.
    static float AlphaAt(const GameObject& node);
    static bool InteractableAt(const GameObject& node);
    static bool BlocksRaycastsAt(const GameObject& node);
};

} // namespace engine
