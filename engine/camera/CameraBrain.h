#pragma once

#include "engine/camera/CameraBlend.h"
#include "engine/camera/CameraState.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace engine {
class Loop;
class Scene;
} // namespace engine

namespace engine::camera {

class VirtualCamera;

// Drives the real camera on its object from the virtual cameras of its scene. The live virtual
// camera is the enabled one with the highest priority (of equals, the one enabled last). When it
// changes, the brain blends from where the camera was to the new one, and says so; a change during
// a blend starts a new blend from the camera's present placement.
class CameraBrain : public Component {
public:
    CameraBlendDefinition defaultBlend;

    // The live camera changed: (incoming, outgoing); either may be none.
    Event<void(VirtualCamera*, VirtualCamera*)> OnCameraActivated;
    // A blend reached its end on this camera.
    Event<void(VirtualCamera*)> OnBlendFinished;

    VirtualCamera* ActiveVirtualCamera() const { return live_.Get(); }
    bool IsBlending() const { return blending_; }
    // Progress of the running blend, 0 to 1 before easing; 1 when not blending.
    float BlendProgress() const;
    // The placement last put on the camera.
    const CameraState& output() const { return output_; }

    // Once a frame after everything that moves cameras (tweens included): updates the scene's live
    // virtual cameras, then every live brain of the scene. Attach hooks it to the loop's late tick;
    // attach it after the tween runner so that tweened paths show in the same frame.
    static void UpdateScene(Scene& scene, float deltaTime);
    static void Attach(Loop& loop);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Tick(float deltaTime);
    VirtualCamera* ChooseLive() const;
    CameraState Placement() const;
    void Apply(const CameraState& state);

    Handle<VirtualCamera> live_;
    CameraState blendFrom_;
    CameraState output_;
    float blendElapsed_ = 0;
    float blendDuration_ = 0;
    tween::Ease blendEase_ = tween::Ease::Linear;
    bool blending_ = false;
    bool hasLive_ = false; // a virtual camera was live last frame (the handle may have died since)
};

} // namespace engine::camera
