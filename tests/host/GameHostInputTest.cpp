#include "tests/host/HeadlessGame.h"

#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputScript.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A script played into the running game reaches the gesture recognisers, and its back press
// reaches the panel queue, which with nothing queued asks for the quit popup.
TEST(GameHostInput, AScriptsTapsReachTheRecognisersAndItsBackKeyTheQueue) {
    engine::MemoryPreferenceStore store;
    HeadlessGame game{store};
    game.Create(engine::input::InputScript::Parse("1.0 tap 100 200\n1.5 tap 300 400\n2.0 back\n"));
    game.StartUp();
    ASSERT_FALSE(game.host->scriptFinished()) << "start-up is over before the script's first tap";
    std::vector<engine::Vector2> taps;
    game.host->input().taps().SetListener([&](const engine::input::Finger& finger) { taps.push_back(finger.screenPosition); });
    int quitPopups = 0;
    UIEventManager::OnOpenQuitPopup.Subscribe(&quitPopups, [&] { ++quitPopups; });
    EventManager::MapAssetsLoaded(); // the loading cover goes, so nothing is queued
    for (int i = 0; i < 180 && !game.host->scriptFinished(); ++i) game.Frame();
    game.Frame();
    UIEventManager::OnOpenQuitPopup.Unsubscribe(&quitPopups);

    EXPECT_TRUE(game.host->scriptFinished());
    ASSERT_EQ(taps.size(), 2u);
    EXPECT_FLOAT_EQ(taps[0].x, 100);
    EXPECT_FLOAT_EQ(taps[1].y, 400);
    EXPECT_EQ(quitPopups, 1);
}

} // namespace

namespace {

// Picking asks the physics world along the main camera's ray: the middle of the screen, seen from
// above the court, is its ground.
TEST(GameHostInput, PickingFindsTheCourtObjectUnderAScreenPoint) {
    engine::MemoryPreferenceStore store;
    HeadlessGame game{store};
    game.StartUp();
    for (int i = 0; i < 10 && !game.host->scene().Find("Court/Ground"); ++i) game.Frame();
    engine::GameObject* ground = game.host->scene().Find("Court/Ground");
    ASSERT_NE(ground, nullptr);
    // Through the game's own main camera: a point of the floor in front of the hoop, on screen.
    const engine::camera::Camera* camera = engine::camera::Camera::Main(game.host->scene());
    ASSERT_NE(camera, nullptr);
    game.Frame(); // a physics step places the court's colliders in the world
    const engine::Vector3 onScreen = camera->WorldToScreenPoint({-1.5f, 0, 0});
    EXPECT_EQ(game.host->input().picker().PickAt({onScreen.x, onScreen.y}), ground);
}

} // namespace
