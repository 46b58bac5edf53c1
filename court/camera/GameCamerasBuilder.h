#pragma once

namespace engine {
class AudioEngine;
class GameObject;
} // namespace engine

class CameraManager;

// The game scene's cameras: the court camera (tagged "MainCamera", driven by the brain from the
// courts' virtual cameras), the dunk and freestyle cameras (off until their mini-game), each with
// its audio listener, handed to the camera manager; and the court unlock camera manager, which
// outlives court switches. Built under parent; call before GameManager::Initialize.
class GameCamerasBuilder {
public:
    // Seconds the brain takes to blend from one live virtual camera to the next.
    static constexpr float kBlendSeconds = 1.0f;

    static void Build(engine::GameObject& parent, engine::AudioEngine& audio, CameraManager& cameraManager);
};
