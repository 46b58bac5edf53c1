#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscriptions.h"

#include <string_view>

// On the view camera of the 3D panel views: each state of the framing animator is a shot, and
// the camera takes that shot's place as the state begins. Half body looks at the chest and head,
// full body at the whole figure, currency down at a pile on the ground.
class RenderTextureCameraFraming : public engine::Component {
public:
    engine::Handle<engine::anim::Animator> framingAnimator;

    void OnEnable() override;
    void OnDisable() override;
    // The camera's place under the stage for a shot, as the animator's state names it.
    void Frame(std::string_view shot);

private:
    engine::Subscriptions subscriptions_;
};
