#include "engine/camera/CameraBrain.h"
#include "engine/camera/DollyFollower.h"
#include "engine/camera/SmoothPath.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenRunner.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;
using engine::camera::PathWaypoint;
using engine::camera::SmoothPath;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct SmoothPathTest : ::testing::Test {
    engine::Scene scene;
    SmoothPath& path = scene.CreateGameObject("Dolly Path").AddComponent<SmoothPath>();
    // A slot-to-slot move: two camera spots and a middle point bowed away from the hoop.
    const Vector3 a{-6, 2, -4}, middle{-9, 2, 0}, b{-6, 2, 4};

    SmoothPathTest() { path.waypoints = {{a, 0}, {middle, 0}, {b, 0}}; }
};

TEST_F(SmoothPathTest, PositionsCountInWaypointsAndStopAtTheEndsOfAnOpenPath) {
    struct Case {
        float position;
        Vector3 expected;
    };
    for (const Case& c : {Case{0, a}, Case{1, middle}, Case{2, b}, Case{-0.5f, a}, Case{2.7f, b}}) {
        SCOPED_TRACE(c.position);
        ExpectNear(path.EvaluatePosition(c.position), c.expected);
    }
    EXPECT_FLOAT_EQ(path.MaxPosition(), 2);
}

TEST_F(SmoothPathTest, TheCurveBendsThroughTheMiddleWaypointAndIsSymmetric) {
    const Vector3 quarter = path.EvaluatePosition(0.5f), threeQuarters = path.EvaluatePosition(1.5f);
    // Beyond the straight line from a to the middle point: the curve swings out around it.
    EXPECT_LT(quarter.x, (a.x + middle.x) / 2);
    ExpectNear(threeQuarters, {quarter.x, quarter.y, -quarter.z});
}

TEST_F(SmoothPathTest, EvenlySpacedWaypointsOnALineGiveEvenMotion) {
    path.waypoints = {{{0, 0, 0}, 0}, {{1, 0, 0}, 0}, {{2, 0, 0}, 0}, {{3, 0, 0}, 0}};
    for (float t : {0.25f, 0.5f, 1.3f, 2.9f}) ExpectNear(path.EvaluatePosition(t), {t, 0, 0});
}

TEST_F(SmoothPathTest, ALoopedPathWrapsAroundAndClosesOnItsFirstWaypoint) {
    path.looped = true;
    EXPECT_FLOAT_EQ(path.MaxPosition(), 3);
    ExpectNear(path.EvaluatePosition(3), a);
    ExpectNear(path.EvaluatePosition(-1), b);
    ExpectNear(path.EvaluatePosition(4.5f), path.EvaluatePosition(1.5f));
}

TEST_F(SmoothPathTest, WaypointsLieInThePathObjectsSpaceAndRollIsInterpolated) {
    path.gameObject().localPosition = {0, 1, 0};
    path.waypoints[1].roll = 20;
    ExpectNear(path.EvaluatePosition(1), middle + Vector3{0, 1, 0});
    EXPECT_FLOAT_EQ(path.EvaluateRoll(0.5f), 10);
    EXPECT_FLOAT_EQ(path.EvaluateRoll(2), 0);
}

TEST_F(SmoothPathTest, APathOfOneWaypointOrNoneStaysPut) {
    path.waypoints = {{{1, 2, 3}, 5}};
    ExpectNear(path.EvaluatePosition(1.7f), {1, 2, 3});
    EXPECT_FLOAT_EQ(path.EvaluateRoll(1.7f), 5);
    path.waypoints.clear();
    ExpectNear(path.EvaluatePosition(1), {0, 0, 0});
}

// The camera rig tweens the dolly's path position; the camera must stand on the path at the
// tweened value in the same frame, and moving the waypoints moves the camera with them.
TEST_F(SmoothPathTest, ADollyCameraRidesThePathAtItsTweenedPositionInTheSameFrame) {
    engine::Loop loop{scene, [] { return 0.0; }};
    engine::tween::TweenRunner tweens;
    tweens.Attach(loop);
    engine::camera::CameraBrain::Attach(loop);

    auto& rig = scene.CreateGameObject("Main Virtual Camera");
    auto& dolly = rig.AddComponent<engine::camera::DollyFollower>();
    dolly.path = &path;
    rig.AddComponent<engine::camera::VirtualCamera>();
    auto& brain = scene.CreateGameObject("Main Camera").AddComponent<engine::camera::CameraBrain>();

    tweens.To<float>([&] { return dolly.pathPosition; }, [&](float v) { dolly.pathPosition = v; }, 2.0f, 1.0f)
        .SetEase(engine::tween::Ease::Linear);
    for (int i = 0; i < 5; ++i) loop.RunFrame(0.1f);
    EXPECT_NEAR(dolly.pathPosition, 1, 1e-4f);
    ExpectNear(brain.output().position, middle);
    ExpectNear(rig.WorldPosition(), middle);

    path.waypoints[1].position = {-8, 3, 0};
    for (int i = 0; i < 5; ++i) loop.RunFrame(0.1f);
    ExpectNear(brain.output().position, b);
    ExpectNear(path.EvaluatePosition(1), {-8, 3, 0});
}

TEST_F(SmoothPathTest, ADollyCameraTakesThePathsRollAboutItsView) {
    path.waypoints[1].roll = 30;
    auto& rig = scene.CreateGameObject("Rig");
    auto& dolly = rig.AddComponent<engine::camera::DollyFollower>();
    dolly.path = &path;
    dolly.pathPosition = 1;
    auto& camera = rig.AddComponent<engine::camera::VirtualCamera>();
    camera.UpdateState(0.1f);
    const Vector3 up = camera.state().rotation * Vector3{0, 1, 0};
    ExpectNear(up, {-0.5f, 0.8660254f, 0});
    ExpectNear(camera.state().position, middle);
}

} // namespace
