/*
 * Turns requests for a pose or a shot into speed and trigger changes on one FigureAnimator.
 * GetAnimator must have found that animator first; until then requests are dropped, not kept for
 * later. The speed outlasts the call that set it, so it matters which methods put it back to 1.
 */
#include "court/figures/PlayerAnimationController.h"

#include "court/figures/FigureAnimator.h"
#include "engine/core/GameObject.h"

void PlayerAnimationController::GetAnimator() { animator = gameObject().GetComponentInChildren<FigureAnimator>(); }

// Sets the speed back to 1 first, because TriggerFastShoot leaves its own speed on the animator:
// after a fast shot at 1.8 an idle would otherwise play at 1.8 too.
void PlayerAnimationController::FireAtNormalSpeed(std::string_view trigger) {
    if (!animator) return;
    animator->SetSpeed(1);
    animator->SetTrigger(trigger);
}

void PlayerAnimationController::TriggerIdle() { FireAtNormalSpeed(Idle); }
void PlayerAnimationController::TriggerBounceIdle() { FireAtNormalSpeed(BounceIdle); }
void PlayerAnimationController::TriggerTiredIdle() { FireAtNormalSpeed(TiredIdle); }
void PlayerAnimationController::TriggerShoot() { FireAtNormalSpeed(Shoot); }

void PlayerAnimationController::TriggerFastShoot(float animationSpeed) {
    if (!animator) return;
    animator->SetSpeed(animationSpeed);
    animator->SetTrigger(FastShoot);
}

// Leaves the speed as it is, unlike the other triggers.
void PlayerAnimationController::TriggerBreakTiredIdle() {
    if (animator) animator->SetTrigger(BreakTiredIdle);
}

void PlayerAnimationController::ResetTriggerBreakTiredIdle() {
    if (animator) animator->ResetTrigger(BreakTiredIdle);
}

void PlayerAnimationController::ResetTriggerTiredIdle() {
    if (!animator) return;
    animator->SetSpeed(1);
    animator->ResetTrigger(TiredIdle);
}

void PlayerAnimationController::ResetSpeedToDefault() {
    if (animator) animator->SetSpeed(1);
}

void PlayerAnimationController::PauseAnimator() {
    if (animator) animator->SetEnabled(false);
}

void PlayerAnimationController::ContinueAnimator() {
    if (animator) animator->SetEnabled(true);
}

engine::Vector3 PlayerAnimationController::GetAnimatedBallPosition() const {
    if (engine::GameObject* ball = animatedBall.Get()) return ball->WorldPosition();
    return gameObject().WorldPosition();
}
