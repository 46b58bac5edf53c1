// The game scene's cameras: exactly one of the court, dunk and freestyle cameras is on, and its
// audio listener is the one heard.
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "court/camera/CameraManager.h"
#include "court/camera/GameCamerasBuilder.h"
#include "court/camera/MapUnlockCameraManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioListener.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Plays both mini-games from start to finish through events and checks after each step which
// camera has the screen. The fixture builds the cameras on one "Game" object, initialises the
// manager, and records the two ready notices in arrival order. The test raises UI events to give
// the screen to a mini-game and animation-finished events to take it back. OnCamera looks at all
// three cameras every time, so a camera left on by the previous step fails the next check.
struct CameraManagerTest : ::testing::Test {
    engine::AudioEngine audio;
    engine::Scene scene;
    engine::GameObject& game = scene.CreateGameObject("Game");
    CameraManager& manager = game.AddComponent<CameraManager>();
    std::vector<std::string> ready;

    CameraManagerTest() {
        GameCamerasBuilder::Build(game, audio, manager);
        manager.Init();
        // Subscribed after Init, so only notices raised by the test itself are recorded. The key
        // is the fixture's address, and the destructor must remove both entries with it, or a
        // later notice would write into a destroyed vector.
        EventManager::OnDunkMainCameraReady.Subscribe(this, [this] { ready.push_back("dunk"); });
        EventManager::OnFreeStyleCameraReady.Subscribe(this, [this] { ready.push_back("freestyle"); });
    }
    ~CameraManagerTest() override {
        EventManager::OnDunkMainCameraReady.Unsubscribe(this);
        EventManager::OnFreeStyleCameraReady.Unsubscribe(this);
    }

    // Which camera is on, and whether it alone is on and heard.
    std::string OnCamera() const {
        std::string on;
        int count = 0;
        for (const auto* camera : {manager.mainCamera.Get(), manager.dunkCamera.Get(), manager.freeStyleCamera.Get()}) {
            const auto* listener = camera->gameObject().GetComponent<engine::AudioListener>();
            // Compared for equality rather than truth, so a camera that is off must have its
            // listener off as well.
            EXPECT_EQ(camera->enabled(), listener->enabled()) << camera->gameObject().name();
            if (camera->enabled()) {
                ++count;
                on = camera->gameObject().name();
                EXPECT_TRUE(listener->isCurrent()) << on;
            }
        }
        // With no camera on, the returned name is empty; with two on, it is the later one in the
        // loop's order. The count is what tells either case from a proper hand-over.
        EXPECT_EQ(count, 1);
        return on;
    }
};

TEST_F(CameraManagerTest, TheMiniGamesTakeTheScreenAndGiveItBack) {
    EXPECT_EQ(OnCamera(), "Main Camera");
    EXPECT_EQ(engine::camera::Camera::Main(scene), manager.mainCamera.Get());
    EXPECT_TRUE(scene.Find("Game/MapUnlockCameraManager")->GetComponent<MapUnlockCameraManager>());

    UIEventManager::StartDunk();
    EXPECT_EQ(OnCamera(), "Dunk Camera");
    EXPECT_EQ(ready, (std::vector<std::string>{"dunk"})) << "the dunk cameras start once it is on";
    EventManager::DunkAnimationFinished();
    EXPECT_EQ(OnCamera(), "Main Camera");

    UIEventManager::StartFreeStyle();
    EXPECT_EQ(OnCamera(), "FreeStyle Camera");
    // The list is never cleared, so the first game's entry must still be there and must not have
    // been added twice.
    EXPECT_EQ(ready, (std::vector<std::string>{"dunk", "freestyle"}));
    EventManager::FreeStyleAnimationFinished();
    EXPECT_EQ(OnCamera(), "Main Camera");

    manager.SetEnabled(false);
    UIEventManager::StartDunk();
    EXPECT_EQ(OnCamera(), "Main Camera") << "a disabled manager no longer listens";
}

} // namespace
