#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

// Watches one state of a model's animator (the model's data names it) and, each time the
// animator leaves it, asks the 3D view's player model for a new random animation.
class StandingIdleBehaviour : public engine::Component {
public:
    engine::Handle<engine::anim::Animator> animator;
    std::string stateName;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnStateExit(const engine::anim::AnimatorState& state);
};
