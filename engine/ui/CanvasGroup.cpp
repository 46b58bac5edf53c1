#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

float CanvasGroup::AlphaAt(const GameObject& node) {
    float alpha = 1;
    for (const GameObject* o = &node; o; o = o->parent())
        if (const auto* g = o->GetComponent<CanvasGroup>(); g && g->enabled()) alpha *= g->alpha;
    return alpha;
}

bool CanvasGroup::InteractableAt(const GameObject& node) {
    for (const GameObject* o = &node; o; o = o->parent())
        if (const auto* g = o->GetComponent<CanvasGroup>(); g && g->enabled() && !g->interactable) return false;
    return true;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& node) {
    for (const GameObject* o = &node; o; o = o->parent())
        if (const auto* g = o->GetComponent<CanvasGroup>(); g && g->enabled() && !g->blocksRaycasts) return false;
    return true;
}

} // namespace engine
