#pragma once

#include "core/data/GameEnums.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscriptions.h"

#include <random>

namespace engine {
class GameObject;
}

// On a player model of a 3D panel view: its shadow, the animator state of the asked type (standing,
// with the ball or dancing), and for a dancing player a random one of the animator's "Anim<n>"
// triggers each time its standing idle ends.
class PlayerRenderTextureController : public engine::Component {
public:
    engine::Handle<engine::GameObject> shadowTransform;
    engine::Handle<engine::anim::Animator> animator;

    void Init(bool enablePlayerRenderTextureShadow, PlayerRenderTextureAnimationType type);
    void OnEnable() override;
    void OnDisable() override;
    PlayerRenderTextureAnimationType AnimationType() const { return playerRenderTextureAnimationType; }
    // The name of the type's state in a view model's animator graph.
    static const char* StateOf(PlayerRenderTextureAnimationType type);

private:
    void PlayRandomAnimation();

    PlayerRenderTextureAnimationType playerRenderTextureAnimationType = PlayerRenderTextureAnimationType::Normal;
    engine::Subscriptions subscriptions_;
    std::minstd_rand random_{std::random_device{}()};
};
