// The shipped court layout carries a working camera rig: slot cameras, the overview camera, the
// dolly path and the unlock sequence, all found by the rig and driven by it.
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/ShippedContent.h"
#include "core/events/EventManager.h"
#include "court/camera/CourtCameraComponents.h"
#include "court/camera/DollyManager.h"
#include "court/camera/MapUnlockCameraController.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/SceneManager.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/SmoothPath.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenRunner.h"

#include <gtest/gtest.h>

namespace {

// Loads "Court_Park" from the shipped assets and drives its rig with the same events the game
// uses. It first checks the slots' order and settings, then adds a main camera with a brain and
// follows it to slot 2, slot 0 and the overview. Last, it compares the unlock timeline's tracks
// with the cameras of the unlock controller.
TEST(CourtCameraContentTest, TheSharedCourtLayoutHasARigThatMovesBetweenItsSlotsAndTheOverview) {
    ShippedContent::Use();
    GlobalVariablesHolder_SO::Instance().GameState_SO().mainState = MainState::Game;
    engine::Scene scene;
    engine::Loop loop{scene, [] { return 0.0; }};
    engine::tween::TweenRunner::Default().Attach(loop);
    engine::camera::CameraBrain::Attach(loop);
    engine::ResourceLoader content{ShippedContent::AssetsRoot()};
    engine::ComponentRegistry registry;
    // The component types must be registered before Load, which builds the layout's objects with
    // this registry.
    RegisterCourtCameraComponents(registry);
    engine::SceneManager scenes{scene, content, registry};
    // Log output is silenced for the load alone; the previous sink is kept so that messages from
    // the rig's own moves are reported again.
    const auto previous = engine::Log::SetSink([](engine::LogLevel, std::string_view) {}); // other game parts
    scenes.Load("Court_Park");
    engine::Log::SetSink(previous);

    auto* dolly = scene.FindObjectOfType<DollyManager>();
    // Stops the test on a null pointer, since everything below goes through it.
    ASSERT_TRUE(dolly);
    for (int i = 0; i < DollyManager::kSlotCount; ++i) {
        const engine::GameObject* slot = dolly->dollyPositions[std::size_t(i)].Get();
        ASSERT_TRUE(slot);
        const auto* camera = slot->GetComponent<engine::camera::VirtualCamera>();
        ASSERT_TRUE(camera);
        EXPECT_FALSE(camera->enabled()) << "slot cameras only lend their settings";
        // Slot numbers must rise strictly with z: two slots at the same z fail too. Slot 0 has no
        // predecessor to compare with.
        if (i > 0) EXPECT_GT(slot->WorldPosition().z, dolly->dollyPositions[std::size_t(i - 1)]->WorldPosition().z);
    }
    EXPECT_EQ(dolly->dollyPositions[2]->WorldPosition().z, 0.0f) << "the middle camera faces the hoop";

    auto& brainObject = scene.CreateGameObject("Main Camera");
    auto& brain = brainObject.AddComponent<engine::camera::CameraBrain>();
    int switched = 0;
    // The counter's address is the subscription key, and the handler captures the counter by
    // reference, so it must be unsubscribed before the function returns.
    EventManager::OnCameraSwitched.Subscribe(&switched, [&] { ++switched; });
    dolly->Init(2);
    loop.RunFrame(0.1f);
    EXPECT_LT(engine::Vector3::Distance(brainObject.WorldPosition(), dolly->dollyPositions[2]->WorldPosition()), 1e-3f);
    EXPECT_EQ(brain.ActiveVirtualCamera(), dolly->mainVirtualCamera->GetComponent<engine::camera::VirtualCamera>());

    EventManager::SwitchActiveSlot(0);
    // Eleven frames make 1.1 s, which has to cover the whole move: the rig refuses an overview
    // request while a slot move is running.
    for (int i = 0; i < 11; ++i) loop.RunFrame(0.1f);
    EXPECT_LT(engine::Vector3::Distance(brainObject.WorldPosition(), dolly->dollyPositions[0]->WorldPosition()), 1e-3f);
    EventManager::SwitchToOverview();
    for (int i = 0; i < 11; ++i) loop.RunFrame(0.1f);
    EXPECT_LT(engine::Vector3::Distance(brainObject.WorldPosition(), dolly->overviewPosition->WorldPosition()), 1e-3f);
    // Init reports an arrival as well, so the count is one for Init, one for slot 0 and one for
    // the overview.
    EXPECT_EQ(switched, 3);
    EventManager::OnCameraSwitched.Unsubscribe(&switched);

    // Every track of the unlock timeline drives one of the sequence's cameras.
    auto* unlock = scene.FindObjectOfType<MapUnlockCameraController>();
    ASSERT_TRUE(unlock);
    ASSERT_TRUE(unlock->timelineDirector);
    const auto& tracks = unlock->timelineDirector->asset()->activationTracks();
    // Equal sizes let the loop use one index for both lists.
    ASSERT_EQ(tracks.size(), unlock->virtualCameras.size());
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        EXPECT_EQ(tracks[i].name, unlock->virtualCameras[i]->name());
        // The priority must be strictly higher than that of the camera live now, so that a
        // sequence camera takes over once its track switches it on.
        EXPECT_GT(unlock->virtualCameras[i]->GetComponent<engine::camera::VirtualCamera>()->priority,
                  brain.ActiveVirtualCamera()->priority);
    }
    engine::tween::TweenRunner::Default().KillAll();
}

} // namespace
