// The game view's player arrows ask for the previous or next player from the active slot, and
// know when the camera is moving.
#include "core/bootstrap/ReferenceManager.h"
#include "core/data/Slot_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "court/camera/GameviewPlayerSwitchController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each click must hand over exactly the slot that the active-slot event supplies. After that the
// camera events switch the controller off and on, and a disabled controller must ignore them.
TEST(GameviewPlayerSwitchControllerTest, ArrowsAskFromTheActiveSlotAndTheSwitchIsOffWhileTheCameraMoves) {
    engine::Scene scene;
    auto& object = scene.CreateGameObject("GameView");
    auto& refs = object.AddComponent<ReferenceManager>();
    auto& controller = object.AddComponent<GameviewPlayerSwitchController>();
    Slot_SO active;
    std::vector<std::string> requests;
    // Addresses of locals serve as subscription keys: `&active` for the slot supplier, `&requests`
    // for both arrow listeners. The same keys are needed again to unsubscribe.
    EventManager::OnGetActiveSlot.Subscribe(&active, [&] { return &active; });
    UIEventManager::OnSwitchPreviousPlayer.Subscribe(&requests, [&](Slot_SO* slot) {
        requests.push_back(slot == &active ? "previous from active" : "previous from other");
    });
    UIEventManager::OnSwitchNextPlayer.Subscribe(&requests, [&](Slot_SO* slot) {
        requests.push_back(slot == &active ? "next from active" : "next from other");
    });
    controller.Init(refs);

    controller.OnClickLeft();
    controller.OnClickRight();
    EXPECT_EQ(requests, (std::vector<std::string>{"previous from active", "next from active"}));

    EXPECT_TRUE(controller.IsEnabled());
    EventManager::CameraSwitching();
    EXPECT_FALSE(controller.IsEnabled());
    EventManager::CameraSwitched();
    EXPECT_TRUE(controller.IsEnabled());

    // `SetEnabled(false)` stops the listening but leaves `IsEnabled()` true. If the controller
    // still heard the camera, the next event would turn it false, as it did above.
    controller.SetEnabled(false);
    EventManager::CameraSwitching();
    EXPECT_TRUE(controller.IsEnabled()) << "a disabled controller no longer follows the camera";

    // The events are static and outlive this test, while the lambdas hold references to its
    // locals. A subscription left behind would call into dead objects.
    EventManager::OnGetActiveSlot.Unsubscribe(&active);
    UIEventManager::OnSwitchPreviousPlayer.Unsubscribe(&requests);
    UIEventManager::OnSwitchNextPlayer.Unsubscribe(&requests);
}

} // namespace
