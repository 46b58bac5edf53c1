/*
 * Sets up a panel view's player model: Init stores the type, switches the shadow and plays the
 * matching animator state. While enabled, it answers the random-animation event, but only for the
 * Dance type.
 */
#include "court/scene/PlayerRenderTextureController.h"

#include "core/events/EventManager.h"
#include "engine/core/GameObject.h"

#include <string>

void PlayerRenderTextureController::Init(bool enablePlayerRenderTextureShadow, PlayerRenderTextureAnimationType type) {
    playerRenderTextureAnimationType = type;
    if (engine::GameObject* shadow = shadowTransform.Get()) shadow->SetActive(enablePlayerRenderTextureShadow);
    // The model stands, holds a ball or dances as asked: each type has its state in the model's graph.
    if (engine::anim::Animator* playing = animator.Get()) {
        const char* state = StateOf(type);
        // A negative index means the graph has no such state; the animator is then left as it is.
        if (playing->graph().StateIndex(state) >= 0) playing->Play(state);
    }
}

const char* PlayerRenderTextureController::StateOf(PlayerRenderTextureAnimationType type) {
    switch (type) {
    case PlayerRenderTextureAnimationType::WithBall: return "WithBall";
    case PlayerRenderTextureAnimationType::Dance: return "Dance";
    case PlayerRenderTextureAnimationType::Normal: break;
    }
    // Also covers a value outside the enum.
    return "Normal";
}

void PlayerRenderTextureController::OnEnable() {
    subscriptions_.Add(EventManager::OnPlayRandomPlayerRenderTextureAnimation, this, [this] { PlayRandomAnimation(); });
}

void PlayerRenderTextureController::OnDisable() { subscriptions_.Clear(); }

void PlayerRenderTextureController::PlayRandomAnimation() {
    if (playerRenderTextureAnimationType != PlayerRenderTextureAnimationType::Dance) return;
    engine::anim::Animator* playing = animator.Get();
    // With no parameters the range below would be 1 to 0, which uniform_int_distribution doesn't
    // allow.
    if (!playing || playing->parameterCount() < 1) return;
    // Both ends are included: three parameters give Anim1, Anim2 or Anim3. This relies on the
    // animator's parameters being exactly these triggers, numbered from 1 without gaps.
    std::uniform_int_distribution<int> pick(1, playing->parameterCount());
    playing->SetTrigger("Anim" + std::to_string(pick(random_)));
}
