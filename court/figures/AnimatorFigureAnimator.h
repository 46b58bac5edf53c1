#pragma once

#include "court/figures/FigureAnimator.h"
#include "engine/core/Component.h"

namespace engine::anim {
class Animator;
}

// Serves the figure's animation controller with the engine animator of the same model object.
class AnimatorFigureAnimator : public engine::Component, public FigureAnimator {
public:
    explicit AnimatorFigureAnimator(engine::anim::Animator& animator) : animator_(animator) {}

    void SetTrigger(std::string_view name) override;
    void ResetTrigger(std::string_view name) override;
    void SetSpeed(float speed) override;
    void SetEnabled(bool enabled) override;

private:
    engine::anim::Animator& animator_;
};
