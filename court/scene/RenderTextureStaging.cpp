/*
 * Builds the objects a 3D panel view needs and hands them to the manager. The manager and the
 * camera's framing component share one animator: the manager sets a trigger, the animator changes
 * state, and the framing component moves the camera to match.
 */
#include "court/scene/RenderTextureStaging.h"

#include "court/scene/RenderTextureCameraFraming.h"
#include "court/scene/RenderTextureManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorGraph.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <nlohmann/json.hpp>

namespace {
// The spot and the camera are children of the stage, so moving this moves the whole set and the
// shot table still fits.
constexpr engine::Vector3 kStage{0, -60, 0};

// One state per shot, each reached from any other by its trigger.
std::shared_ptr<const engine::anim::AnimatorGraph> FramingGraph() {
    nlohmann::json states = nlohmann::json::array(), anyState = nlohmann::json::array();
    // Each name serves as both state and trigger. TriggerOf returns the same names and the
    // camera's shot table looks them up, so a rename has to be made in all three places.
    for (const char* shot : {"HalfBody", "FullBody", "Currency"}) {
        states.push_back({{"name", shot}, {"length", 1.0}, {"loop", true}});
        anyState.push_back({{"to", shot}, {"trigger", shot}});
    }
    const nlohmann::json graph = {{"defaultState", "FullBody"},
                                  {"triggers", {"HalfBody", "FullBody", "Currency"}},
                                  {"states", states},
                                  {"anyState", anyState}};
    return engine::anim::AnimatorGraph::FromJson(graph, "render_texture_framing");
}
} // namespace

void BuildRenderTextureStaging(engine::Scene& scene, RenderTextureManager& manager) {
    engine::GameObject& stage = scene.CreateGameObject("RenderTextureStaging");
    stage.localPosition = kStage;
    engine::GameObject& spot = scene.CreateGameObject("SpawnPosition", &stage);
    // The camera stands ahead of the spot, looking back; the framing animator picks the shot.
    auto& framing = stage.AddComponent<engine::anim::Animator>(FramingGraph());
    engine::GameObject& eye = scene.CreateGameObject("ViewCamera", &stage);
    eye.AddComponent<RenderTextureCameraFraming>().framingAnimator = &framing;
    auto& view = eye.AddComponent<engine::camera::Camera>();
    view.lens.fieldOfView = 30;
    // Hidden until EnableRenderTexture shows it for a request.
    stage.SetActive(false);
    // These have to be set before the manager's Init, which reads the camera and copies the
    // animator handle.
    manager.renderTextureParent = &stage;
    manager.playerSpawnPosition = &spot;
    manager.camera = &view;
    manager.cameraStateAnimator = &framing;
}
