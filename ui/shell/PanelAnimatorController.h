#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

class PanelAnimator;

// Switches the animators inside a panel on when it opens and off when it closes.
class PanelAnimatorController : public engine::Component {
public:
    // Components that implement PanelAnimator, in the order they are switched.
    std::vector<engine::Handle<engine::Component>> animators;

    void Add(engine::Component& animator) { animators.emplace_back(&animator); }
    void SetAnimators(bool state);
};
