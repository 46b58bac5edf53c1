#pragma once

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/Component.h"

namespace engine::anim {
class AnimatorGraph;
}

// Hands the clip events of a figure's animator graph to the figure's animation event controller on
// the same model object, by the operation names the clips carry.
class FigureAnimationEvents : public engine::Component, public engine::anim::AnimationEventReceiver {
public:
    explicit FigureAnimationEvents(const engine::anim::AnimatorGraph& graph);

private:
    void Forward(std::string_view operation);
};
