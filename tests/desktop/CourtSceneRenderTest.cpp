/*
 * Loads the shipped park court through the game's own component registry and checks by colour that
 * the window draws it. The fixture ties one scene to a loop and a desktop session. The test loads
 * the court, adds a camera, runs one captured frame and sorts its pixels into floor green and rim
 * orange. The colour limits are loose because lighting shifts the authored values.
 */
#include "DesktopTestSupport.h"

#include "core/data/ShippedContent.h"
#include "court/scene/CourtComponents.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ResourceLoader.h"
#include "engine/assets/SceneManager.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/desktop/DesktopSession.h"
#include "engine/input/InputFeed.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

// The park court's floor (0.25, 0.45, 0.3) and rim (0.95, 0.35, 0.05) as the lit scene shows them:
// a green where green leads clearly, and a strong orange.
bool IsFloorGreen(const std::uint8_t* p) { return p[1] > p[0] + 20 && p[1] > p[2] + 10; }
// Each limit compares channels as ints, so adding to a byte cannot wrap. The unlit rim colour is
// about (242, 89, 13): 242 exceeds both 150 and 89 + 60, and 89 exceeds 13 + 20.
bool IsRimOrange(const std::uint8_t* p) { return p[0] > 150 && p[0] > p[1] + 60 && p[1] > p[2] + 20; }

// A shipped court scene, built with the game's own component types, as the window draws it from
// a slot camera that looks at the hoop.
class CourtSceneRenderTest : public qvtest::DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        // The skip in the base SetUp returns only from that function, so without this check a
        // session would be opened with no display.
        if (IsSkipped()) return;
        ShippedContent::Use(); // the court's unlock timeline and the figures' graphs load by name
        RegisterCourtComponents(components, content);
        engine::camera::CameraBrain::Attach(loop);
        session.emplace(loop, feed);
    }
    void TearDown() override { session.reset(); }

    engine::desktop::FrameImage Frame() {
        session->PollEvents();
        session->CaptureNextFrame();
        loop.RunFrame(1.0f / 60);
        return session->lastCapture().value_or(engine::desktop::FrameImage{});
    }
    void AddSlotCamera() {
        auto& lookAt = scene.CreateGameObject("Hoop Look At");
        lookAt.localPosition = {1, 3.0f, 0};
        auto& slotCamera = scene.CreateGameObject("Slot Camera");
        slotCamera.localPosition = {-5, 2.5f, 0};
        slotCamera.AddComponent<engine::camera::VirtualCamera>().lookAt = &lookAt;
        auto& main = scene.CreateGameObject("Main Camera");
        main.SetTag("MainCamera");
        main.AddComponent<engine::camera::Camera>();
        main.AddComponent<engine::camera::CameraBrain>();
    }

    engine::ResourceLoader content{ShippedContent::AssetsRoot()};
    engine::ComponentRegistry components;
    engine::SceneManager scenes{scene, content, components}; // outlives the scene's objects
    engine::Scene scene;
    engine::Loop loop{scene, [] { return 0.0; }};
    engine::input::InputFeed feed;
    std::optional<engine::desktop::DesktopSession> session;
};

TEST_F(CourtSceneRenderTest, TheParkCourtShowsItsGreenFloorAndItsOrangeRim) {
    const engine::LoadedScene& court = scenes.Load("Court_Park");
    // The quotes are part of the match: a problem naming exactly "HoopManager" or "Hoop" is
    // accepted, and any other fails the test.
    for (const std::string& problem : court.problems)
        EXPECT_TRUE(problem.find("\"HoopManager\"") != std::string::npos || problem.find("\"Hoop\"") != std::string::npos)
            << problem;
    AddSlotCamera();
    const auto frame = Frame();
    ASSERT_EQ(frame.width, 540);
    const long all = static_cast<long>(frame.width) * frame.height;
    long floor = 0, rim = 0, floorRows = 0;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) {
            const bool green = IsFloorGreen(frame.Pixel(x, y));
            floor += green;
            // Counts green pixels below the middle row, not rows; equality with floor therefore
            // means that no green pixel lies in the upper half.
            floorRows += green && y > frame.height / 2;
            rim += IsRimOrange(frame.Pixel(x, y));
        }
    EXPECT_GT(floor, all / 5);
    EXPECT_EQ(floorRows, floor) << "the floor lies in the lower half, below the hoop";
    EXPECT_GT(rim, 40);
}

} // namespace
