/*
 * Draws a simple figure in a desktop window and checks its arm poses and a ball's trail by
 * counting pixels of a hue. The animator's current state reaches the picture through the pose
 * hints given to the session, while the figure's own transforms stay unchanged. Each test changes
 * a state or a trail, captures a frame and compares pixel counts and centres with an earlier
 * frame. A smaller centre Y means higher on screen.
 */
#include "DesktopTestSupport.h"

#include "app/FigurePoseHints.h"
#include "engine/anim/AnimationRunner.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorGraph.h"
#include "engine/camera/Camera.h"
#include "engine/core/Loop.h"
#include "engine/core/PrimitiveMesh.h"
#include "engine/core/Scene.h"
#include "engine/core/TrailPoints.h"
#include "engine/desktop/DesktopSession.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace {

using engine::Color;
using engine::PrimitiveMesh;
using engine::PrimitiveShape;
using engine::Quaternion;
using engine::Vector3;
using qvtest::Count;
using qvtest::Hue;

constexpr Color kShirt{0.9f, 0.05f, 0.05f, 1}; // red body and head
// HueOf puts this at 60 * (2 + 0.1 / 0.7), about 129 degrees, inside its green range of 100 to
// 150; the shirt's hue is 0, so the body never counts as arm.
constexpr Color kSkin{0.1f, 0.8f, 0.2f, 1};    // green arms
// Red and blue tie for the highest channel, so the red branch gives 60 * (0.1 - 0.9) / 0.8 = -60,
// which wraps to 300 degrees: magenta.
constexpr Color kTrail{0.9f, 0.1f, 0.9f, 1};   // magenta streak

// A player figure shaped like the game's, with its animator, seen from its right side by a fixed
// camera; the figure faces +z, which is the camera's right.
struct FigureScene {
    // Declared before the scene so that it exists when the animator is handed it and is destroyed
    // after the scene.
    engine::anim::AnimationRunner runner; // nothing ticks it: the pose stays where a test puts it
    engine::Scene scene;
    engine::Loop loop{scene, [] { return 0.0; }};
    engine::GameObject& model = scene.CreateGameObject("Model");
    engine::anim::Animator& animator = model.AddComponent<engine::anim::Animator>(
        engine::anim::AnimatorGraph::FromJson(nlohmann::json::parse(R"({
            "defaultState": "Idle", "triggers": [],
            "states": [{"name": "Idle", "length": 2.0, "loop": true},
                       {"name": "Shoot", "length": 1.0},
                       {"name": "TiredIdle", "length": 2.0, "loop": true}]})"),
                                              "anim/figure"),
        runner);

    FigureScene() {
        // Keep this the first mesh under the model: the shooting test takes the mesh that
        // GetComponentInChildren finds and expects this position.
        Add("Body", PrimitiveShape::Capsule, {0, 0.75f, 0}, {}, {0.46f, 1.5f, 0.46f}, kShirt);
        Add("Head", PrimitiveShape::Sphere, {0, 1.72f, 0}, {}, {0.32f, 0, 0}, kShirt);
        for (float side : {-1.0f, 1.0f})
            Add(side < 0 ? "LeftArm" : "RightArm", PrimitiveShape::Capsule, {side * 0.3f, 1.33f, 0.13f},
                Quaternion::Euler(-60, 0, 0), {0.12f, 0.6f, 0.12f}, kSkin);
        auto& camera = scene.CreateGameObject("Main Camera");
        camera.SetTag("MainCamera");
        camera.localPosition = {5, 1.1f, 0};
        // Looking straight along -x makes world height the screen's vertical and world z its
        // horizontal, which the tests' centre and half-frame checks rely on.
        camera.localRotation = Quaternion::LookRotation({-1, 0, 0});
        camera.AddComponent<engine::camera::Camera>();
    }

    void Add(const char* name, PrimitiveShape shape, Vector3 position, Quaternion rotation, Vector3 size,
             Color color) {
        auto& part = scene.CreateGameObject(name, &model);
        part.localPosition = position;
        part.localRotation = rotation;
        auto& mesh = part.AddComponent<PrimitiveMesh>();
        mesh.shape = shape;
        mesh.size = size;
        mesh.color = color;
    }
};

class FigurePoseTest : public qvtest::DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        if (IsSkipped()) return;
        session.emplace(figure.loop, feed);
        // The session gets a pointer to the fixture's hints, so they are declared before it and
        // outlive it.
        session->SetPoseHints(&hints);
    }
    void TearDown() override { session.reset(); }

    engine::desktop::FrameImage Frame() {
        session->PollEvents();
        session->CaptureNextFrame();
        figure.loop.RunFrame(1.0f / 60);
        // This check does not stop the test; a missing capture goes on as a default image.
        EXPECT_TRUE(session->lastCapture().has_value());
        return session->lastCapture().value_or(engine::desktop::FrameImage{});
    }

    // The pixels of a hue in the columns [from, to).
    static long CountIn(const engine::desktop::FrameImage& frame, Hue hue, int from, int to) {
        long pixels = 0;
        for (int y = 0; y < frame.height; ++y)
            for (int x = from; x < to; ++x)
                if (qvtest::HueOf(frame.Pixel(x, y)) == hue) ++pixels;
        return pixels;
    }

    FigureScene figure;
    FigurePoseHints hints;
    engine::input::InputFeed feed;
    std::optional<engine::desktop::DesktopSession> session;
};

TEST_F(FigurePoseTest, AShootingFigureDrawsItsArmsRaised) {
    const auto idle = Count(Frame(), Hue::Green);
    figure.animator.Play("Shoot");
    const auto shooting = Count(Frame(), Hue::Green);
    // These minimums must come before the centre check: with no green pixels CentreY is -1, which
    // would pass as "higher on screen".
    ASSERT_GT(idle.pixels, 200);
    ASSERT_GT(shooting.pixels, 200);
    EXPECT_LT(shooting.CentreY(), idle.CentreY() - 40); // higher on screen
    EXPECT_EQ(figure.model.GetComponentInChildren<PrimitiveMesh>()->gameObject().localPosition,
              (Vector3{0, 0.75f, 0})); // the game's transforms stay where they are
}

TEST_F(FigurePoseTest, ATiredFigureLetsItsArmsHangAndAnIdleOneStandsAsAuthored) {
    const auto idle = Count(Frame(), Hue::Green);
    figure.animator.Play("TiredIdle");
    const auto tired = Count(Frame(), Hue::Green);
    EXPECT_GT(tired.CentreY(), idle.CentreY() + 10); // lower on screen
    figure.animator.Play("Idle");
    // Coming back within half a pixel shows that the tired pose leaves nothing behind in the
    // figure.
    EXPECT_NEAR(Count(Frame(), Hue::Green).CentreY(), idle.CentreY(), 0.5);
}

TEST_F(FigurePoseTest, ABallsTrailIsDrawnAlongItsRecentPoints) {
    auto& ball = figure.scene.CreateGameObject("Ball");
    auto& trail = ball.AddComponent<engine::TrailPoints>();
    trail.color = kTrail;
    trail.width = 0.25f;
    EXPECT_EQ(Count(Frame(), Hue::Magenta).pixels, 0); // no points, no streak
    // Behind the figure's back, from low at its back to high further back: the camera's left half.
    const auto lay = [&trail](float lift) {
        // Without clearing, the second call would add ten points to the first ten and draw both
        // streaks.
        trail.Clear();
        for (int i = 0; i < 10; ++i) {
            const float step = static_cast<float>(i);
            // With lift 0 the points run from y 0.3, z -0.8 to y 1.65, z -1.88; lift moves only
            // the height.
            trail.Add({{0, lift + 0.3f + 0.15f * step, -0.8f - 0.12f * step}, 0.01 * step});
        }
    };
    lay(0);
    const auto frame = Frame();
    const auto streak = Count(frame, Hue::Magenta);
    EXPECT_GT(streak.pixels, 300);
    // The left half holds as many magenta pixels as the whole frame, so none lie in the right
    // half.
    EXPECT_EQ(CountIn(frame, Hue::Magenta, 0, frame.width / 2), streak.pixels);
    lay(1); // the same streak a metre higher
    const auto raised = Count(Frame(), Hue::Magenta);
    // The tolerance is a tenth of the first count, by integer division, as perspective changes the
    // streak's size a little when it rises.
    EXPECT_NEAR(raised.pixels, streak.pixels, streak.pixels / 10);
    EXPECT_LT(raised.CentreY(), streak.CentreY() - 100);
    // The points are not cleared here, so the empty count comes from disabling the component.
    trail.SetEnabled(false);
    EXPECT_EQ(Count(Frame(), Hue::Magenta).pixels, 0);
}

} // namespace
