#include "engine/camera/Camera.h"
#include "engine/camera/Matrix4x4.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"

#include <gtest/gtest.h>

namespace {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using engine::camera::VirtualCamera;

constexpr float kWidth = 540, kHeight = 960;

struct VirtualCameraTest : ::testing::Test {
    engine::Scene scene;
    engine::GameObject& target = scene.CreateGameObject("Hoop Look At");
    engine::GameObject& rig = scene.CreateGameObject("Slot Camera");
    VirtualCamera& camera = rig.AddComponent<VirtualCamera>();
    // A real camera that shows what the virtual one proposes, to read screen positions from.
    engine::GameObject& viewer = scene.CreateGameObject("Viewer");
    engine::camera::Camera& lensOf = viewer.AddComponent<engine::camera::Camera>();

    VirtualCameraTest() {
        engine::Screen::SetSize(static_cast<int>(kWidth), static_cast<int>(kHeight));
        target.localPosition = {1, 3.3f, 0};
        rig.localPosition = {-6, 2.5f, 1};
        camera.lookAt = &target;
    }

    Vector3 OnScreen(Vector3 world) {
        camera.UpdateState(0); // no time passes: only a placement
        return Show(world);
    }
    Vector3 Step(Vector3 world, float dt) {
        camera.UpdateState(dt);
        return Show(world);
    }
    Vector3 Show(Vector3 world) {
        viewer.localPosition = camera.state().position;
        viewer.localRotation = camera.state().rotation;
        lensOf.lens = camera.state().lens;
        return lensOf.WorldToScreenPoint(world);
    }
};

TEST_F(VirtualCameraTest, TheComposerPutsTheTrackedPointWhereItsScreenPositionSays) {
    struct Case {
        float screenX, screenY;
    };
    for (const Case& c : {Case{0.5f, 0.5f}, Case{0.3f, 0.5f}, Case{0.7f, 0.65f}}) {
        SCOPED_TRACE(c.screenX);
        camera.composer.screenX = c.screenX;
        camera.composer.screenY = c.screenY;
        rig.SetActive(false); // placed afresh, as when it comes on
        rig.SetActive(true);
        const Vector3 point = OnScreen(target.WorldPosition());
        EXPECT_NEAR(point.x, c.screenX * kWidth, 0.5f);
        EXPECT_NEAR(point.y, c.screenY * kHeight, 0.5f);
        EXPECT_GT(point.z, 0);
    }
}

TEST_F(VirtualCameraTest, TheTrackedOffsetShiftsTheAimInTheTargetsSpace) {
    target.localRotation = Quaternion::AngleAxis(90, {0, 1, 0});
    camera.composer.trackedObjectOffset = {0, 0, 2}; // the target's forward is world +x
    const Vector3 point = OnScreen(target.WorldPosition() + Vector3{2, 0, 0});
    EXPECT_NEAR(point.x, kWidth / 2, 0.5f);
    EXPECT_NEAR(point.y, kHeight / 2, 0.5f);
}

TEST_F(VirtualCameraTest, ATargetInsideTheDeadZoneDoesNotTurnTheCameraAndDampingCatchesUpGradually) {
    camera.composer.deadZoneWidth = 0.2f;
    camera.composer.deadZoneHeight = 0.2f;
    camera.composer.horizontalDamping = 1;
    OnScreen(target.WorldPosition());
    const Vector3 aimed = camera.state().rotation * Vector3{0, 0, 1};

    target.localPosition.z += 0.3f; // a small drift, inside the dead zone
    const Vector3 drifted = Step(target.WorldPosition(), 0.1f);
    EXPECT_NEAR(Vector3::Dot(camera.state().rotation * Vector3{0, 0, 1}, aimed), 1, 1e-6f);
    EXPECT_LT(std::fabs(drifted.x - kWidth / 2), 0.1f * kWidth);

    target.localPosition.z += 3; // far out: the camera turns, but not all the way at once
    const Vector3 first = Step(target.WorldPosition(), 0.1f);
    const float edge = kWidth * (0.5f - 0.1f); // the near edge of the dead zone
    EXPECT_LT(first.x, edge - 1);
    for (int i = 0; i < 100; ++i) Step(target.WorldPosition(), 0.1f);
    EXPECT_NEAR(Show(target.WorldPosition()).x, edge, 1.0f);
}

TEST_F(VirtualCameraTest, WithoutALookAtTargetTheCameraKeepsItsObjectsRotationAndFollowsItsTarget) {
    camera.lookAt = {};
    auto& player = scene.CreateGameObject("Player");
    player.localPosition = {3, 0, 3};
    camera.follow = &player;
    camera.followOffset = {0, 2, -4};
    rig.localRotation = Quaternion::Euler(10, 20, 0);
    camera.UpdateState(0.1f);
    EXPECT_EQ(camera.state().position, (Vector3{3, 2, -1}));
    EXPECT_EQ(camera.state().rotation, Quaternion::Euler(10, 20, 0));
    EXPECT_EQ(rig.WorldPosition(), (Vector3{3, 2, -1}));
}

TEST(CameraProjection, ScreenRaysAndMatricesAgreeWithScreenPositions) {
    engine::Screen::SetSize(540, 960);
    engine::Scene scene;
    auto& object = scene.CreateGameObject("Main Camera");
    object.localPosition = {-6, 3, 1};
    object.localRotation = Quaternion::LookRotation(Vector3{7, 0.3f, -1});
    auto& camera = object.AddComponent<engine::camera::Camera>();

    const Vector3 world{1, 3.3f, 0.4f};
    const Vector3 screen = camera.WorldToScreenPoint(world);
    const engine::Ray ray = camera.ScreenPointToRay({screen.x, screen.y});
    const Vector3 towards = (world - ray.origin).Normalized();
    EXPECT_NEAR(Vector3::Dot(towards, ray.direction), 1, 1e-5f);
    const Vector3 back = camera.ScreenToWorldPoint({screen.x, screen.y}, screen.z);
    EXPECT_NEAR(Vector3::Distance(back, world), 0, 1e-4f);

    // What the renderer draws lands where the camera says: clip space -1..1 maps onto the screen.
    const engine::Matrix4x4 viewProjection =
        engine::Matrix4x4::Perspective(camera.lens.fieldOfView, 540.0f / 960.0f, camera.lens.nearClipPlane,
                                       camera.lens.farClipPlane) *
        camera.ViewMatrix();
    const Vector3 clip = viewProjection.MultiplyPoint(world);
    EXPECT_NEAR((clip.x + 1) / 2 * 540, screen.x, 0.05f);
    EXPECT_NEAR((clip.y + 1) / 2 * 960, screen.y, 0.05f);
    EXPECT_GT(clip.z, -1);
    EXPECT_LT(clip.z, 1);

    EXPECT_EQ(engine::camera::Camera::Main(scene), &camera);
    auto& tagged = scene.CreateGameObject("Dunk Camera");
    tagged.SetTag("MainCamera");
    auto& main = tagged.AddComponent<engine::camera::Camera>();
    EXPECT_EQ(engine::camera::Camera::Main(scene), &main);
}

} // namespace
