#pragma once

#include "court/figures/FigureAnimator.h"
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string_view>

namespace engine::anim {
class Animator;
}

// The engine animator of a figure's model as the figure's controllers see it: the animation
// controller's triggers, speed and pause go to the animator, and the clip events of the
// animator's graph go to the PlayerAnimationEventController on the same object by the names the
// clips carry.
class AnimatorFigureAnimator final : public engine::Component,
                                     public FigureAnimator,
                                     public engine::anim::AnimationEventReceiver {
public:
    // The animator must be on the same object; every clip event of its graph is received here.
    explicit AnimatorFigureAnimator(engine::anim::Animator& animator);

    void SetTrigger(std::string_view name) override;
    void ResetTrigger(std::string_view name) override;
    void SetSpeed(float speed) override;
    void SetEnabled(bool enabled) override;

private:
    void Forward(std::string_view operation);

    engine::Handle<engine::anim::Animator> animator_;
};
