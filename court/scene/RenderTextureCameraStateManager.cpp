/*
 * Turns a requested framing into one animator trigger. All three triggers are cleared first, so
 * one set earlier and not yet used cannot pull the view back to an older framing.
 */
#include "court/scene/RenderTextureCameraStateManager.h"

namespace {
// A framing added to the enum has to be listed here as well as in TriggerOf, or its trigger is
// never cleared.
constexpr RenderTextureCameraState kStates[] = {RenderTextureCameraState::HalfBody, RenderTextureCameraState::FullBody,
                                                RenderTextureCameraState::Currency};
} // namespace

const char* RenderTextureCameraStateManager::TriggerOf(RenderTextureCameraState cameraState) {
    switch (cameraState) {
    case RenderTextureCameraState::HalfBody: return "HalfBody";
    case RenderTextureCameraState::FullBody: return "FullBody";
    case RenderTextureCameraState::Currency: return "Currency";
    }
    return "HalfBody";
}

void RenderTextureCameraStateManager::ResetAnimators() {
    engine::anim::Animator* animator = cameraStateAnimator.Get();
    if (!animator) return;
    for (RenderTextureCameraState state : kStates) animator->ResetTrigger(TriggerOf(state));
}

void RenderTextureCameraStateManager::SetCameraState(RenderTextureCameraState cameraState) {
    ResetAnimators();
    if (engine::anim::Animator* animator = cameraStateAnimator.Get()) animator->SetTrigger(TriggerOf(cameraState));
}
