/*
 * Builds a small court camera rig in code and steps it with a fixed frame time, so tests can
 * compare camera positions with known numbers. The constructor creates the objects, wires them
 * into a DollyManager and subscribes the log, but leaves calling Init to the test, which picks the
 * starting slot. Tests then raise events, advance time with Run, and read the outcome from the
 * main camera's position and the collected notices. The global variables, event subscriptions and
 * tween runner are shared beyond one world, which is why the constructor sets the main state and
 * the destructor cleans up.
 */
#pragma once

#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/EventManager.h"
#include "court/camera/DollyManager.h"
#include "court/camera/SlotVirtualCameraController.h"
#include "engine/anim/AnimationRunner.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/DollyFollower.h"
#include "engine/camera/SmoothPath.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenRunner.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace camerarig {

using engine::Vector3;

// Seconds per frame: a one-second move or blend takes ten frames.
constexpr float kDt = 0.1f;

// A court camera rig of its own: slot cameras at (-9, 3, z) for z = -4, -2, 0, 2, 4, each lending a
// field of view of 40 + i and a composer offset of (0, -0.1 i, 0); the overview camera at (-6, 12,
// 0) with offset (0, 1, 0); the hoop look-at point at (1, 3, 0), the overview's at (-2, 0, 0); a
// travel time of 1 s. The court camera's brain blends over 1 s, linearly. The four camera notices
// are written to a log.
struct RigWorld {
    engine::Scene scene;
    engine::Loop loop{scene, [] { return 0.0; }};
    // A reference to the shared instance, so a value one test writes here is still there for the
    // next world unless it is set again.
    GlobalVariablesHolder_SO& globals = GlobalVariablesHolder_SO::Instance();

    engine::GameObject& mainCameraObject = scene.CreateGameObject("Main Camera");
    engine::camera::Camera& mainCamera = mainCameraObject.AddComponent<engine::camera::Camera>();
    engine::camera::CameraBrain& brain = mainCameraObject.AddComponent<engine::camera::CameraBrain>();

    engine::GameObject& rig = scene.CreateGameObject("CameraRig");
    engine::GameObject& pathObject = scene.CreateGameObject("DollyPath", &rig);
    engine::camera::SmoothPath& path = pathObject.AddComponent<engine::camera::SmoothPath>();
    // The point the court camera really looks at, which the rig moves. It starts where HoopLookAt
    // is, but has to be a separate object: on the way to the overview it travels to (-2, 0, 0),
    // while the other two stay put as destinations.
    engine::GameObject& lookAt = Point("LookAt", {1, 3, 0});
    engine::GameObject& hoopLookAt = Point("HoopLookAt", {1, 3, 0});
    engine::GameObject& overviewLookAt = Point("OverviewLookAt", {-2, 0, 0});
    engine::GameObject& mainVirtualObject = scene.CreateGameObject("MainVirtualCamera", &rig);
    engine::camera::DollyFollower& follower = mainVirtualObject.AddComponent<engine::camera::DollyFollower>();
    engine::camera::VirtualCamera& mainVirtual = mainVirtualObject.AddComponent<engine::camera::VirtualCamera>();
    // Plain pointers that own nothing; the objects are created in the scene. The index is the slot
    // number.
    std::vector<engine::GameObject*> slotCameras;
    engine::GameObject& overview = Point("OverviewCamera", {-6, 12, 0});
    DollyManager* dolly = nullptr;
    std::vector<std::string> notices;

    RigWorld() {
        // Set for each world because an earlier test may have left the shared state at Overview,
        // from which a request for the overview is ignored.
        globals.GameState_SO().mainState = MainState::Game;
        engine::tween::TweenRunner::Default().Attach(loop);
        engine::anim::AnimationRunner::Default().Attach(loop);
        engine::camera::CameraBrain::Attach(loop);
        mainCameraObject.SetTag("MainCamera");
        brain.defaultBlend = {1.0f, engine::tween::Ease::Linear};
        mainVirtual.lookAt = &lookAt;
        for (int i = 0; i < DollyManager::kSlotCount; ++i) {
            // For i = 0 this gives z = -4, for i = 2 the middle at z = 0, and for i = 4 z = 4. The
            // field of view, offset and dead zone below also differ per slot, so a test can tell
            // whose settings were taken over.
            auto& slot = Point("SlotCamera" + std::to_string(i), {-9, 3, -4.0f + 2.0f * float(i)});
            auto& camera = slot.AddComponent<engine::camera::VirtualCamera>();
            camera.lens.fieldOfView = 40.0f + float(i);
            camera.composer.trackedObjectOffset = {0, -0.1f * float(i), 0};
            camera.composer.deadZoneWidth = 0.01f * float(i);
            // With the slot cameras and the overview camera off, MainVirtualCamera is the one
            // virtual camera of this rig that the brain can make live.
            camera.SetEnabled(false);
            slot.AddComponent<SlotVirtualCameraController>();
            slotCameras.push_back(&slot);
        }
        auto& overviewCamera = overview.AddComponent<engine::camera::VirtualCamera>();
        overviewCamera.composer.trackedObjectOffset = {0, 1, 0};
        overviewCamera.SetEnabled(false);

        dolly = &rig.AddComponent<DollyManager>();
        dolly->smoothPath = &pathObject;
        dolly->mainVirtualCamera = &mainVirtualObject;
        for (int i = 0; i < DollyManager::kSlotCount; ++i) {
            // One object serves as both the slot's settings and its place on the path, so moving
            // it moves the end point too.
            dolly->slotVirtualCameraControllers[std::size_t(i)] = slotCameras[std::size_t(i)];
            dolly->dollyPositions[std::size_t(i)] = slotCameras[std::size_t(i)];
        }
        dolly->overviewPosition = &overview;
        dolly->virtualCameraLookAtPosition = &lookAt;
        dolly->overviewLookAtPosition = &overviewLookAt;
        dolly->hoopLookAtPosition = &hoopLookAt;

        // The four handlers append to one list, which lets tests check the order between different
        // notices, such as "Switching" before "ViewSwitching".
        EventManager::OnCameraSwitching.Subscribe(this, [this] { notices.push_back("Switching"); });
        EventManager::OnCameraSwitched.Subscribe(this, [this] { notices.push_back("Switched"); });
        EventManager::OnCameraViewSwitching.Subscribe(this, [this] { notices.push_back("ViewSwitching"); });
        EventManager::OnCameraViewSwitched.Subscribe(this, [this] { notices.push_back("ViewSwitched"); });
    }
    ~RigWorld() {
        EventManager::OnCameraSwitching.Unsubscribe(this);
        EventManager::OnCameraSwitched.Unsubscribe(this);
        EventManager::OnCameraViewSwitching.Unsubscribe(this);
        EventManager::OnCameraViewSwitched.Unsubscribe(this);
        // The runner outlives this world, so a move still under way must be dropped here, while
        // the objects it animates still exist.
        engine::tween::TweenRunner::Default().KillAll();
    }
    // A copy would keep references into the first world's scene, and its destructor would
    // unsubscribe a key that was never subscribed.
    RigWorld(const RigWorld&) = delete;
    RigWorld& operator=(const RigWorld&) = delete;

    engine::GameObject& Point(const std::string& name, Vector3 at) {
        auto& object = scene.CreateGameObject(name, &rig);
        object.localPosition = at;
        return object;
    }
    Vector3 SlotPosition(int index) const { return slotCameras[std::size_t(index)]->WorldPosition(); }
    void Run(float seconds) {
        // Adding one half rounds to the nearest frame. A quotient just under a whole number, such
        // as 2.9999 for 0.3 s, would otherwise be cut to 2 and end the run a frame early.
        const int frames = static_cast<int>(seconds / kDt + 0.5f);
        for (int i = 0; i < frames; ++i) loop.RunFrame(kDt);
    }
    Vector3 CameraPosition() const { return mainCameraObject.WorldPosition(); }
    // Empties the log as it returns it, so each call yields only the notices since the last one.
    std::vector<std::string> TakeNotices() { return std::exchange(notices, {}); }
};

// The tolerance applies to each axis separately, not to the distance between the points.
inline void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

} // namespace camerarig
