/*
 * Puts the game scene's cameras under one parent object and hands three of them to the
 * CameraManager by address. AddCamera makes those three alike, so they share one blend setting.
 * The booster shot gets no camera of its own here, only a virtual camera and a look-at object
 * beneath its manager.
 */
#include "court/camera/GameCamerasBuilder.h"

#include "court/camera/BoosterCameraManager.h"
#include "court/camera/CameraManager.h"
#include "court/camera/MapUnlockCameraManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace {

// The camera and its listener are switched together, so a camera that is off is not heard either.
// The brain is left as it was added.
engine::camera::Camera& AddCamera(engine::GameObject& parent, const char* name, engine::AudioEngine& audio, bool on) {
    engine::GameObject& object = parent.scene().CreateGameObject(name, &parent);
    auto& camera = object.AddComponent<engine::camera::Camera>();
    object.AddComponent<engine::camera::CameraBrain>().defaultBlend = {GameCamerasBuilder::kBlendSeconds,
                                                                        engine::tween::Ease::InOutCubic};
    auto& listener = object.AddComponent<engine::AudioListener>(audio);
    camera.SetEnabled(on);
    listener.SetEnabled(on);
    return camera;
}

// The booster shot's virtual camera starts off; its manager switches it on for a shot.
void AddBoosterCamera(engine::GameObject& parent) {
    engine::Scene& scene = parent.scene();
    engine::GameObject& root = scene.CreateGameObject("BoosterCameraManager", &parent);
    engine::GameObject& cameraObject = scene.CreateGameObject("Booster Virtual Camera", &root);
    auto& camera = cameraObject.AddComponent<engine::camera::VirtualCamera>();
    camera.SetEnabled(false);
    // The manager takes the virtual camera and the look-at object in its constructor, so both are
    // made before it.
    root.AddComponent<BoosterCameraManager>(camera, scene.CreateGameObject("Booster Camera LookAt", &root));
}

} // namespace

// Call it once per scene: each call creates a full set of objects and overwrites the three cameras
// held by cameraManager.
void GameCamerasBuilder::Build(engine::GameObject& parent, engine::AudioEngine& audio, CameraManager& cameraManager) {
    cameraManager.dunkCamera = &AddCamera(parent, "Dunk Camera", audio, false);
    cameraManager.freeStyleCamera = &AddCamera(parent, "FreeStyle Camera", audio, false);
    // Last, so that its listener, the latest enabled, is the one heard.
    engine::camera::Camera& main = AddCamera(parent, "Main Camera", audio, true);
    main.gameObject().SetTag("MainCamera");
    cameraManager.mainCamera = &main;
    parent.scene().CreateGameObject("MapUnlockCameraManager", &parent).AddComponent<MapUnlockCameraManager>();
    AddBoosterCamera(parent);
}
