/*
 * On the loop's late tick the scene's virtual cameras are refreshed first, then its brains tick:
 * each chooses the live camera, starts or advances a blend, and writes the result to its object
 * and real camera. The last placement applied is kept in output_, which is where the next blend
 * starts. Events go out at the end of a tick, after the state they report has been stored.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraRegistry.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"

#include <algorithm>

namespace engine::camera {

namespace {
// Brains ticked this frame; kept between frames so that ticking allocates nothing.
std::vector<CameraBrain*> brainsToTick;
} // namespace

void CameraBrain::OnEnable() {
    CameraRegistry::Add(CameraRegistry::brains_, this);
    // live_ and hasLive_ survive a disable, so a brain enabled again may blend on its next tick;
    // this makes it start from the object's present placement and not from an old output.
    output_ = Placement();
}

void CameraBrain::OnDisable() { CameraRegistry::Remove(CameraRegistry::brains_, this); }

float CameraBrain::BlendProgress() const {
    if (!blending_ || blendDuration_ <= 0) return 1;
    return std::min(blendElapsed_ / blendDuration_, 1.0f);
}

void CameraBrain::UpdateScene(Scene& scene, float deltaTime) {
    for (VirtualCamera* camera : CameraRegistry::virtualCameras())
        if (&camera->scene() == &scene) camera->UpdateState(deltaTime);
    // A brain's notices may switch cameras or brains on and off; the list is read first.
    brainsToTick.assign(CameraRegistry::brains().begin(), CameraRegistry::brains().end());
    // The copied list can still hold a brain that an earlier brain's listener has just switched
    // off, hence the second check of its state.
    for (CameraBrain* brain : brainsToTick)
        if (&brain->scene() == &scene && brain->isActiveAndEnabled()) brain->Tick(deltaTime);
}

void CameraBrain::Attach(Loop& loop) {
    // The callback holds the scene by reference, so the scene must outlive it. Scaled time drives
    // both damping and blends.
    loop.OnLateTick([&scene = loop.scene()](float scaled, float) { UpdateScene(scene, scaled); });
}

VirtualCamera* CameraBrain::ChooseLive() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : CameraRegistry::virtualCameras())
        if (&camera->scene() == &scene() && (!best || camera->priority >= best->priority)) best = camera;
    return best;
}

CameraState CameraBrain::Placement() const {
    const Camera* camera = gameObject().GetComponent<Camera>();
    return {gameObject().WorldPosition(), gameObject().WorldRotation(), camera ? camera->lens : Lens{}};
}

void CameraBrain::Apply(const CameraState& state) {
    output_ = state;
    gameObject().SetWorldPosition(state.position);
    gameObject().SetWorldRotation(state.rotation);
    if (Camera* camera = gameObject().GetComponent<Camera>()) camera->lens = state.lens;
}

void CameraBrain::Tick(float deltaTime) {
    VirtualCamera* incoming = ChooseLive();
    VirtualCamera* outgoing = live_.Get();
    // If the live camera died and nothing replaces it, both pointers are null and compare equal;
    // hasLive_ still reveals the change, and clearing it below makes the notice go out once.
    const bool changed = incoming != outgoing || (hasLive_ && !outgoing);
    bool blendEnded = false;
    if (changed) {
        // Blend only between two cameras; the first camera, or one after none, is a cut.
        blending_ = incoming && hasLive_ && defaultBlend.time > 0;
        if (blending_) {
            // The start, duration and ease are frozen here, so editing defaultBlend affects the
            // next blend only, while the target's state is read anew each tick. Time is added from
            // the following tick on: a 2 second blend at 0.5 second ticks shows progress 0, 0.25,
            // 0.5, 0.75, 1.
            blendFrom_ = output_;
            blendElapsed_ = 0;
            blendDuration_ = defaultBlend.time;
            blendEase_ = defaultBlend.ease;
        }
        live_ = incoming;
        hasLive_ = incoming != nullptr;
    } else if (blending_) {
        blendElapsed_ += deltaTime;
    }
    if (incoming) {
        if (blending_) {
            const float t = BlendProgress();
            Apply(CameraState::Lerp(blendFrom_, incoming->state(), tween::Evaluate(blendEase_, t)));
            if (t >= 1) {
                blending_ = false;
                blendEnded = true;
            }
        } else {
            Apply(incoming->state());
        }
    }
    if (changed) OnCameraActivated.Raise(incoming, outgoing);
    if (blendEnded) OnBlendFinished.Raise(incoming);
}

} // namespace engine::camera
