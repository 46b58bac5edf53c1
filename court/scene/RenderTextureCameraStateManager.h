#pragma once

#include "core/data/GameEnums.h"
#include "engine/core/Handle.h"
#include "engine/anim/Animator.h"

// Frames a 3D panel view: the framing animator has one trigger per framing, and only the
// requested one is left set.
class RenderTextureCameraStateManager {
public:
    explicit RenderTextureCameraStateManager(engine::Handle<engine::anim::Animator> animator)
        : cameraStateAnimator(std::move(animator)) {}

    void SetCameraState(RenderTextureCameraState cameraState);
    void ResetAnimators();

    static const char* TriggerOf(RenderTextureCameraState cameraState);

private:
    engine::Handle<engine::anim::Animator> cameraStateAnimator; // none: the view keeps its framing
};
