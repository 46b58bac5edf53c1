#include "court/figures/AnimatorFigureAnimator.h"

#include "engine/anim/Animator.h"

void AnimatorFigureAnimator::SetTrigger(std::string_view name) { animator_.SetTrigger(name); }

void AnimatorFigureAnimator::ResetTrigger(std::string_view name) { animator_.ResetTrigger(name); }

void AnimatorFigureAnimator::SetSpeed(float speed) { animator_.SetSpeed(speed); }

void AnimatorFigureAnimator::SetEnabled(bool enabled) { animator_.SetEnabled(enabled); }
