/*
 * Plays one pose per animator state. Entering a state that has an entry in poses kills the tweens
 * kept from the last pose, then calls the new one, which can hand its tweens to Keep. A state
 * without an entry leaves the running pose alone.
 */
#include "ui/cards/widgets/AnimatorStatePoses.h"

#include "engine/tween/Tween.h"

void AnimatorStatePoses::OnEnable() {
    if (engine::anim::Animator* source = animator.Get())
        subscriptions_.Add(source->onStateEnter, this, &AnimatorStatePoses::OnStateEnter);
}

void AnimatorStatePoses::Follow(engine::anim::Animator& source) {
    subscriptions_.Clear();
    animator = &source;
    if (isActiveAndEnabled()) OnEnable();
}

void AnimatorStatePoses::OnDisable() {
    subscriptions_.Clear();
    CutRunningPose();
}

engine::tween::Tween& AnimatorStatePoses::Keep(engine::tween::Tween& tween) {
    tween.SetLink(*this);
    // Only weak references are kept, so a finished tween is not held alive here and is skipped
    // when the pose is cut.
    running_.push_back(tween.shared_from_this());
    return tween;
}

void AnimatorStatePoses::CutRunningPose() {
    for (auto& tween : running_)
        if (auto alive = tween.lock()) alive->Kill();
    running_.clear();
}

void AnimatorStatePoses::OnStateEnter(const engine::anim::AnimatorState& state) {
    const auto pose = poses.find(state.name);
    if (pose == poses.end()) return;
    CutRunningPose();
    pose->second(*this);
}
