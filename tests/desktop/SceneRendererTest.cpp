#include "DesktopTestSupport.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Loop.h"
#include "engine/core/PrimitiveMesh.h"
#include "engine/core/Scene.h"
#include "engine/core/WorldText.h"
#include "engine/desktop/DesktopSession.h"
#include "engine/desktop/PoseHints.h"
#include "tests/support/TempDir.h"

#include <imgui.h>
#include <stb_image.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <tuple>

namespace {

using engine::Color;
using engine::PrimitiveMesh;
using engine::PrimitiveShape;
using engine::Vector3;
using qvtest::Count;
using qvtest::Hue;

constexpr Color kFloor{0.9f, 0.5f, 0.1f, 1};  // orange boards
constexpr Color kRim{0.9f, 0.05f, 0.05f, 1};  // red hoop ring
constexpr Color kShirt{0.1f, 0.8f, 0.2f, 1};  // green player

// A court in miniature: the floor, a hoop ring near (1, 3.3, 0) on a pole, and a player figure
// of primitives at a slot, seen by a slot camera that looks at the hoop.
struct MiniCourt {
    engine::Scene scene;
    engine::Loop loop{scene, [] { return 0.0; }};
    engine::GameObject* figure = nullptr;
    engine::GameObject* mainCamera = nullptr;

    MiniCourt() {
        engine::camera::CameraBrain::Attach(loop);
        Add("Floor", PrimitiveShape::Plane, {0, 0, 0}, {30, 1, 30}, kFloor);
        Add("Hoop/Ring", PrimitiveShape::Torus, {1, 3.3f, 0}, {0.9f, 0.12f, 0}, kRim);
        Add("Hoop/Pole", PrimitiveShape::Cylinder, {2.2f, 1.6f, 0}, {0.15f, 3.2f, 0}, {0.3f, 0.3f, 0.3f, 1});
        figure = &scene.CreateGameObject("Player");
        figure->localPosition = {-3, 0, 1.2f};
        Add("Body", PrimitiveShape::Capsule, {0, 0.9f, 0}, {0.6f, 1.8f, 0}, kShirt, figure);
        Add("Head", PrimitiveShape::Sphere, {0, 2.0f, 0}, {0.35f, 0, 0}, kShirt, figure);

        auto& lookAt = scene.CreateGameObject("Hoop Look At");
        lookAt.localPosition = {1, 3.0f, 0};
        auto& slotCamera = scene.CreateGameObject("Slot Camera");
        slotCamera.localPosition = {-8, 2.8f, 0};
        slotCamera.AddComponent<engine::camera::VirtualCamera>().lookAt = &lookAt;
        mainCamera = &scene.CreateGameObject("Main Camera");
        mainCamera->SetTag("MainCamera");
        mainCamera->AddComponent<engine::camera::Camera>();
        mainCamera->AddComponent<engine::camera::CameraBrain>();
    }

    void Add(const char* name, PrimitiveShape shape, Vector3 position, Vector3 size, Color color,
             engine::GameObject* parent = nullptr) {
        auto& object = scene.CreateGameObject(name, parent);
        object.localPosition = position;
        auto& mesh = object.AddComponent<PrimitiveMesh>();
        mesh.shape = shape;
        mesh.size = size;
        mesh.color = color;
    }
};

class SceneRendererTest : public qvtest::DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        if (IsSkipped()) return;
        session.emplace(court.loop, feed);
    }
    void TearDown() override { session.reset(); }

    engine::desktop::FrameImage Frame() {
        session->PollEvents();
        session->CaptureNextFrame();
        court.loop.RunFrame(1.0f / 60);
        EXPECT_TRUE(session->lastCapture().has_value());
        return session->lastCapture().value_or(engine::desktop::FrameImage{});
    }

    MiniCourt court;
    engine::input::InputFeed feed;
    std::optional<engine::desktop::DesktopSession> session;
};

TEST_F(SceneRendererTest, TheFrameShowsTheFloorTheHoopAndTheFigureInTheirColours) {
    const auto frame = Frame();
    ASSERT_EQ(frame.width, 540);
    ASSERT_EQ(frame.height, 960);
    const auto floor = Count(frame, Hue::Orange), rim = Count(frame, Hue::Red), figure = Count(frame, Hue::Green);
    const long all = static_cast<long>(frame.width) * frame.height;
    EXPECT_GT(floor.pixels, all / 5);
    EXPECT_GT(floor.CentreY(), frame.height * 0.6); // the floor fills the lower part
    EXPECT_GT(rim.pixels, 200);
    EXPECT_GT(figure.pixels, 1500);
    // The slot camera looks at the hoop: the ring sits near the middle, the player below and to the
    // side of it (the player stands at +z, which is the camera's left).
    EXPECT_NEAR(rim.CentreX(), frame.width / 2.0, frame.width * 0.1);
    EXPECT_LT(figure.CentreX(), frame.width / 2.0);
    EXPECT_GT(figure.CentreY(), rim.CentreY());
}

// A text in the scene is drawn in real type at its place, facing the camera, its colour as given
// with a dark edge; a longer text is wider; an empty or disabled one draws nothing.
TEST_F(SceneRendererTest, AWorldTextShowsInItsColourWithADarkEdgeWhereItStands) {
    constexpr Color kMagenta{0.9f, 0.1f, 0.9f, 1};
    auto& label = court.scene.CreateGameObject("Amount");
    label.localPosition = {1, 4.4f, 0};
    auto& text = label.AddComponent<engine::WorldText>();
    text.text = "1.5 K";
    text.height = 0.8f;
    text.color = kMagenta;
    Frame(); // the brain places the camera
    const auto isText = [](const std::uint8_t* p) { return p[0] > 220 && p[1] < 40 && p[2] > 220; };
    const auto isEdge = [](const std::uint8_t* p) { return p[0] < 30 && p[1] < 30 && p[2] < 30; };
    const auto measure = [&](const engine::desktop::FrameImage& frame) {
        int minX = frame.width, maxX = -1;
        long pixels = 0, edges = 0;
        double sumY = 0, sumX = 0;
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x) {
                if (isEdge(frame.Pixel(x, y))) ++edges;
                if (!isText(frame.Pixel(x, y))) continue;
                ++pixels, sumX += x, sumY += y;
                minX = std::min(minX, x), maxX = std::max(maxX, x);
            }
        return std::tuple{pixels, edges, pixels ? sumX / pixels : -1, pixels ? sumY / pixels : -1, maxX - minX};
    };
    const auto [pixels, edges, x, y, width] = measure(Frame());
    const auto* camera = engine::camera::Camera::Main(court.scene);
    ASSERT_TRUE(camera);
    const Vector3 at = camera->WorldToScreenPoint(label.WorldPosition());
    EXPECT_GT(pixels, 300);
    EXPECT_GT(edges, 100);
    EXPECT_NEAR(x, at.x, 12);
    EXPECT_NEAR(y, 960 - at.y, 20);

    text.text = "1.5 K + 1.5 K";
    EXPECT_GT(std::get<4>(measure(Frame())), width * 2);
    text.SetEnabled(false);
    EXPECT_EQ(std::get<0>(measure(Frame())), 0);
    text.SetEnabled(true);
    text.text.clear();
    EXPECT_EQ(std::get<0>(measure(Frame())), 0);
}

TEST_F(SceneRendererTest, ThePngFileHoldsTheCapturedFrame) {
    const auto frame = Frame();
    qvtest::TempDir dir;
    const auto file = dir / "frame.png";
    ASSERT_TRUE(frame.WritePng(file));
    int width = 0, height = 0, channels = 0;
    stbi_uc* decoded = stbi_load(file.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(decoded, nullptr) << stbi_failure_reason();
    EXPECT_EQ(width, frame.width);
    EXPECT_EQ(height, frame.height);
    EXPECT_TRUE(std::equal(frame.rgba.begin(), frame.rgba.end(), decoded));
    stbi_image_free(decoded);
    EXPECT_FALSE(frame.WritePng(dir / "missing-folder" / "frame.png"));
}

TEST_F(SceneRendererTest, DisabledMeshesAndInactiveObjectsAreNotDrawn) {
    court.figure->GetComponentInChildren<PrimitiveMesh>()->SetEnabled(false); // the body
    const long withHeadOnly = Count(Frame(), Hue::Green).pixels;
    court.figure->SetActive(false);
    EXPECT_EQ(Count(Frame(), Hue::Green).pixels, 0);
    EXPECT_GT(withHeadOnly, 0);
}

// The copies of one mesh kind share a draw: each keeps its own place and colour, and a frame with
// more copies than any before still draws them all.
TEST_F(SceneRendererTest, EveryCopyOfAMeshKindIsDrawnInItsOwnPlaceAndColour) {
    constexpr Color kBall{0.9f, 0.1f, 0.9f, 1};
    court.Add("Ball 0", PrimitiveShape::Sphere, {-4, 3.2f, -1.05f}, {0.15f, 0, 0}, kBall);
    const auto one = Count(Frame(), Hue::Magenta);
    ASSERT_GT(one.pixels, 0);
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 8; ++column) {
            if (row == 0 && column == 0) continue;
            // Every other ball green: a copy drawn in another's colour shows in the counts.
            const Color color = (row + column) % 2 == 0 ? kBall : kShirt;
            const Vector3 at{-4, 3.2f + 0.3f * static_cast<float>(row), -1.05f + 0.3f * static_cast<float>(column)};
            court.Add("Ball", PrimitiveShape::Sphere, at, {0.15f, 0, 0}, color);
        }
    const auto frame = Frame();
    const auto magenta = Count(frame, Hue::Magenta);
    EXPECT_GT(magenta.pixels, 20 * one.pixels);
    EXPECT_LT(magenta.pixels, 28 * one.pixels);
    EXPECT_GT(Count(frame, Hue::Green).pixels, magenta.pixels) << "24 green balls and the figure";
    EXPECT_LT(magenta.CentreX(), one.CentreX() - 20) << "the others stand to the first ball's left";
}

// Back faces are culled, so a copy whose scale mirrors it must be drawn with its front faces
// turned the other way; else the far inside of the ball shows, lit from behind.
TEST_F(SceneRendererTest, AMirroredBallLooksLikeTheBall) {
    court.Add("Ball", PrimitiveShape::Sphere, {-4, 3.5f, 0}, {0.8f, 0, 0}, {0.9f, 0.1f, 0.9f, 1});
    engine::GameObject& ball = *court.scene.Find("Ball");
    const auto brightness = [](const engine::desktop::FrameImage& frame) {
        long sum = 0;
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x)
                if (qvtest::HueOf(frame.Pixel(x, y)) == Hue::Magenta) sum += frame.Pixel(x, y)[0];
        return sum;
    };
    const auto plain = Frame();
    ball.localScale = {-1, 1, 1};
    const auto mirrored = Frame();
    ASSERT_GT(Count(plain, Hue::Magenta).pixels, 1000);
    EXPECT_NEAR(Count(mirrored, Hue::Magenta).pixels, Count(plain, Hue::Magenta).pixels, 20);
    EXPECT_NEAR(static_cast<double>(brightness(mirrored)), static_cast<double>(brightness(plain)),
                0.01 * static_cast<double>(brightness(plain)));
}

TEST_F(SceneRendererTest, WithoutACameraTheCourtIsSeenFromTheDefaultView) {
    court.mainCamera->SetActive(false);
    const auto frame = Frame();
    EXPECT_GT(Count(frame, Hue::Orange).pixels, frame.width * frame.height / 5);
    EXPECT_GT(Count(frame, Hue::Green).pixels, 0);
}

// Animated figures bend their parts at draw time through the pose hints; the game's transforms
// stay where they are.
TEST_F(SceneRendererTest, PoseHintsMoveAFiguresPartsOnlyOnScreen) {
    struct Lean : engine::desktop::PoseHints {
        bool Adjust(const PrimitiveMesh& mesh, Vector3& offset, engine::Quaternion&) const override {
            if (mesh.gameObject().parent() == nullptr || mesh.gameObject().parent()->name() != "Player") return false;
            offset = {0, 0, -1.5f}; // towards the camera's right
            return true;
        }
    } lean;
    const double before = Count(Frame(), Hue::Green).CentreX();
    session->SetPoseHints(&lean);
    const double after = Count(Frame(), Hue::Green).CentreX();
    EXPECT_GT(after, before + 40);
    EXPECT_EQ(court.figure->WorldPosition(), (Vector3{-3, 0, 1.2f}));
}

TEST_F(SceneRendererTest, TheUiPainterDrawsOverTheSceneEveryFrame) {
    int frames = 0;
    session->SetUiPainter([&frames](ImDrawList& list) {
        ++frames;
        list.AddRectFilled({20, 20}, {120, 80}, IM_COL32(255, 0, 255, 255));
    });
    const auto frame = Frame();
    EXPECT_EQ(frames, 1);
    const auto patch = Count(frame, Hue::Magenta);
    EXPECT_EQ(patch.pixels, 100 * 60);
    EXPECT_NEAR(patch.CentreX(), 69.5, 0.01);
    EXPECT_NEAR(patch.CentreY(), 49.5, 0.01); // measured from the top, as ImGui counts
}

} // namespace

namespace {

// One ball against the sky, straight ahead of a camera at the origin that looks along +z.
class SphereOutlineTest : public qvtest::DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        if (IsSkipped()) return;
        auto& camera = scene.CreateGameObject("Main Camera");
        camera.SetTag("MainCamera");
        lens = &camera.AddComponent<engine::camera::Camera>().lens;
        ball = &scene.CreateGameObject("Ball");
        auto& mesh = ball->AddComponent<PrimitiveMesh>();
        mesh.shape = PrimitiveShape::Sphere;
        mesh.color = {0.9f, 0.1f, 0.9f, 1};
        session.emplace(loop, feed);
    }
    void TearDown() override { session.reset(); }

    // Draws a frame and counts the pixels whose centres lie more than `stray` pixels inside the
    // window-centred circle of `radius` but show no ball, and those outside it by as much that do.
    std::pair<long, long> Strays(double radius, double stray) {
        session->PollEvents();
        session->CaptureNextFrame();
        loop.RunFrame(1.0f / 60);
        const auto frame = session->lastCapture().value_or(engine::desktop::FrameImage{});
        long missing = 0, beyond = 0;
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x) {
                const double out = std::hypot(x + 0.5 - frame.width / 2.0, y + 0.5 - frame.height / 2.0) - radius;
                const bool ball = qvtest::HueOf(frame.Pixel(x, y)) == Hue::Magenta;
                if (out < -stray && !ball) ++missing;
                if (out > stray && ball) ++beyond;
            }
        return {missing, beyond};
    }

    engine::Scene scene;
    engine::Loop loop{scene, [] { return 0.0; }};
    engine::input::InputFeed feed;
    std::optional<engine::desktop::DesktopSession> session;
    engine::camera::Lens* lens = nullptr;
    engine::GameObject* ball = nullptr;
};

// A ball's outline keeps within half a pixel of a true sphere's at every size, near and far, seen
// from its side and down its pole, however it is turned: a mesh too coarse for the size it is
// drawn at cuts into the disc between its corners. The finest mesh's facets may stray by up to
// 1.5 % of a very near ball's radius.
TEST_F(SphereOutlineTest, ABallsOutlineKeepsToItsTrueCircleAtEverySize) {
    constexpr float kDiameter = 0.24f;
    const double focalPixels = 480 / std::tan(lens->fieldOfView * std::numbers::pi / 360);
    ball->GetComponent<PrimitiveMesh>()->size = {kDiameter, 0, 0};
    for (const double pixelRadius : {2.5, 4.5, 8.0, 13.0, 24.0, 60.0, 150.0}) {
        // A sphere of radius R at distance D looks f R / sqrt(D^2 - R^2) wide from its centre.
        const double radius = kDiameter / 2.0;
        const double distance = radius * std::sqrt(1 + focalPixels * focalPixels / (pixelRadius * pixelRadius));
        ball->localPosition = {0, 0, static_cast<float>(distance)};
        for (const float tilt : {0.0f, 90.0f})
            for (const float turn : {0.0f, 5.0f, 8.0f, 13.0f}) {
                SCOPED_TRACE(testing::Message() << pixelRadius << " px radius, tilted " << tilt << ", turned " << turn);
                ball->localRotation = engine::Quaternion::Euler(tilt, turn, 0);
                const auto [missing, beyond] = Strays(pixelRadius, std::max(0.5, 0.015 * pixelRadius));
                EXPECT_EQ(missing, 0);
                EXPECT_EQ(beyond, 0);
            }
    }
}

} // namespace
