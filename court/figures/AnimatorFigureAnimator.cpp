/*
 * Passes triggers, speed and on/off calls to the animator, and passes clip events the other way,
 * to the PlayerAnimationEventController on the same object. The animator is held by handle, so
 * once it is gone these calls do nothing.
 */
#include "court/figures/AnimatorFigureAnimator.h"

#include "court/figures/PlayerAnimationEventController.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <string>

AnimatorFigureAnimator::AnimatorFigureAnimator(engine::anim::Animator& animator) : animator_(&animator) {
    // States may share an operation name, and only its first sighting registers a handler: two
    // clips that both name one operation end in the same Forward call.
    for (const engine::anim::AnimatorState& state : animator.graph().states())
        for (const engine::anim::ClipEvent& event : state.events)
            if (!HasAnimationEvent(event.operation))
                RegisterAnimationEvent(event.operation, [this, operation = event.operation] { Forward(operation); });
}

void AnimatorFigureAnimator::SetTrigger(std::string_view name) {
    if (engine::anim::Animator* animator = animator_.Get()) animator->SetTrigger(name);
}

void AnimatorFigureAnimator::ResetTrigger(std::string_view name) {
    if (engine::anim::Animator* animator = animator_.Get()) animator->ResetTrigger(name);
}

void AnimatorFigureAnimator::SetSpeed(float speed) {
    if (engine::anim::Animator* animator = animator_.Get()) animator->SetSpeed(speed);
}

// A disabled animator stands still, so the pose freezes where it is.
void AnimatorFigureAnimator::SetEnabled(bool enabled) {
    if (engine::anim::Animator* animator = animator_.Get()) animator->SetEnabled(enabled);
}

void AnimatorFigureAnimator::Forward(std::string_view operation) {
    // Looked up at each event, so the controller may be added after this component. A missing
    // controller and an operation it does not accept end in the same error.
    auto* events = gameObject().GetComponent<PlayerAnimationEventController>();
    if (events && events->OnAnimationEvent(operation)) return;
    engine::Log::Error("figure model \"" + gameObject().name() + "\": the clip event \"" + std::string(operation) +
                       "\" reaches no operation of a PlayerAnimationEventController on it");
}
