#include "court/scene/RenderTextureStaging.h"

#include "court/scene/RenderTextureManager.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace {
constexpr engine::Vector3 kStage{0, -60, 0};
} // namespace

void BuildRenderTextureStaging(engine::Scene& scene, RenderTextureManager& manager) {
    engine::GameObject& stage = scene.CreateGameObject("RenderTextureStaging");
    stage.localPosition = kStage;
    engine::GameObject& spot = scene.CreateGameObject("SpawnPosition", &stage);
    // Seen from the front, a little from above: the camera stands ahead of the spot, looking back.
    engine::GameObject& eye = scene.CreateGameObject("ViewCamera", &stage);
    eye.localPosition = {0, 1.3f, 3.4f};
    eye.localRotation = engine::Quaternion::Euler(6, 180, 0);
    auto& view = eye.AddComponent<engine::camera::Camera>();
    view.lens.fieldOfView = 30;
    stage.SetActive(false);
    manager.renderTextureParent = &stage;
    manager.playerSpawnPosition = &spot;
    manager.camera = &view;
}
