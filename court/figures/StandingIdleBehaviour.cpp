/*
 * Asks for a new random animation whenever the watched animator leaves the one named state; the
 * subscription lasts from OnEnable to OnDisable, and without an animator nothing is watched.
 */
#include "court/figures/StandingIdleBehaviour.h"

#include "core/events/EventManager.h"

void StandingIdleBehaviour::OnEnable() {
    if (engine::anim::Animator* watched = animator.Get())
        watched->onStateExit.Subscribe(this, [this](const engine::anim::AnimatorState& state) { OnStateExit(state); });
}

void StandingIdleBehaviour::OnDisable() {
    if (engine::anim::Animator* watched = animator.Get()) watched->onStateExit.Unsubscribe(this);
}

void StandingIdleBehaviour::OnStateExit(const engine::anim::AnimatorState& state) {
    if (state.name == stateName) EventManager::PlayRandomPlayerRenderTextureAnimation();
}
