// The court camera rig: it arrives at the first slot at once, glides between slots along a path
// bowed away from the hoop, and out to the overview and back, with the camera notices around each
// move.
#include "tests/court/camera/CameraRigWorld.h"

#include <cmath>

namespace {

using camerarig::ExpectNear;
using camerarig::RigWorld;
using camerarig::Vector3;
using Notices = std::vector<std::string>;

TEST(DollyManagerTest, InitArrivesAtTheSlotAtOnceFromTheMirroredSlot) {
    struct Case {
        int index, from;
    };
    for (const Case c : {Case{3, 0}, Case{1, 2}, Case{0, 3}, Case{2, 1}, Case{4, 1}}) {
        RigWorld world;
        world.dolly->Init(c.index);
        SCOPED_TRACE("slot " + std::to_string(c.index));
        EXPECT_EQ(world.TakeNotices(), (Notices{"Switching", "Switched"}));
        EXPECT_FALSE(world.dolly->IsSwitching());
        EXPECT_TRUE(world.dolly->IsReversePath());
        EXPECT_EQ(world.dolly->CurrentWaypointIndex(), c.index);
        ASSERT_EQ(world.path.waypoints.size(), 3u);
        ExpectNear(world.path.waypoints[0].position, world.SlotPosition(c.from));
        ExpectNear(world.path.waypoints[2].position, world.SlotPosition(c.index));
        EXPECT_EQ(world.follower.pathPosition, 2.0f);
        ExpectNear(world.mainVirtual.composer.trackedObjectOffset, {0, -0.1f * float(c.index), 0});
        EXPECT_FLOAT_EQ(world.mainVirtual.lens.fieldOfView, 40.0f + float(c.index));
        EXPECT_FLOAT_EQ(world.mainVirtual.composer.deadZoneWidth, 0.01f * float(c.index));
        world.Run(camerarig::kDt);
        ExpectNear(world.CameraPosition(), world.SlotPosition(c.index));
        EXPECT_TRUE(world.TakeNotices().empty());
    }
}

TEST(DollyManagerTest, ASlotMoveRidesThePathInWaypointUnitsAndFlipsItsDirection) {
    RigWorld world;
    world.dolly->Init(3);
    world.TakeNotices();
    EventManager::SwitchActiveSlot(1);
    EXPECT_EQ(world.TakeNotices(), (Notices{"Switching"}));
    EXPECT_TRUE(world.dolly->IsSwitching());
    EXPECT_FALSE(world.dolly->IsReversePath());
    // Built backwards: the camera stands at the end it is leaving, position 2.
    ExpectNear(world.path.waypoints[0].position, world.SlotPosition(1));
    ExpectNear(world.path.waypoints[2].position, world.SlotPosition(3));
    // The two slots lie either side of the hoop's line (mid-point z = 0): the path bows 10 m back.
    ExpectNear(world.path.waypoints[1].position, {-19, 3, 0});

    world.Run(0.5f);
    EXPECT_NEAR(world.follower.pathPosition, 0.5f, 1e-4f) << "out-quad: three quarters of the way from 2 to 0";
    ExpectNear(world.CameraPosition(), world.path.EvaluatePosition(world.follower.pathPosition));
    EXPECT_TRUE(world.notices.empty());
    world.Run(0.5f);
    EXPECT_EQ(world.TakeNotices(), (Notices{"Switched"}));
    EXPECT_EQ(world.follower.pathPosition, 0.0f);
    ExpectNear(world.CameraPosition(), world.SlotPosition(1));
    ExpectNear(world.mainVirtual.composer.trackedObjectOffset, {0, -0.1f, 0});
    EXPECT_FLOAT_EQ(world.mainVirtual.lens.fieldOfView, 41);

    // Off the hoop's line the bow is 60 / d^2, d the distance from the mid-point to the hoop's
    // point at the camera's height; the next move runs forwards again, 0 to 2.
    EventManager::SwitchActiveSlot(0);
    const Vector3 m{-9, 3, -3}, towards = Vector3{1, 3, 0} - m;
    const float d = towards.Length();
    ExpectNear(world.path.waypoints[1].position, m - towards.Normalized() * (60 / (d * d)));
    ExpectNear(world.path.waypoints[0].position, world.SlotPosition(1));
    world.Run(1.0f);
    EXPECT_EQ(world.follower.pathPosition, 2.0f);
    ExpectNear(world.CameraPosition(), world.SlotPosition(0));
    EXPECT_TRUE(world.dolly->IsReversePath());
    EXPECT_EQ(world.TakeNotices(), (Notices{"Switching", "Switched"}));

    EventManager::SwitchActiveSlot(0);
    EXPECT_TRUE(world.TakeNotices().empty()) << "the same slot is no move";
}

TEST(DollyManagerTest, ASecondSwitchDuringAMoveStartsWhereTheCameraIsAsOneMove) {
    RigWorld world;
    world.dolly->Init(3);
    world.TakeNotices();
    EventManager::SwitchActiveSlot(1);
    world.Run(0.3f);
    const Vector3 there = world.CameraPosition();

    EventManager::SwitchActiveSlot(4);
    ExpectNear(world.path.waypoints[0].position, there);
    ExpectNear(world.path.waypoints[2].position, world.SlotPosition(4));
    EXPECT_EQ(world.follower.pathPosition, 0.0f) << "the new path starts under the camera";
    ExpectNear(world.path.EvaluatePosition(world.follower.pathPosition), there); // no jump along the new path
    world.Run(1.0f);
    EXPECT_EQ(world.TakeNotices(), (Notices{"Switching", "Switched"})) << "the first move never finishes";
    ExpectNear(world.CameraPosition(), world.SlotPosition(4));
    EXPECT_EQ(world.dolly->CurrentWaypointIndex(), 4);
}

TEST(DollyManagerTest, TheOverviewAndBackAreViewMovesThatKeepThePathDirection) {
    RigWorld world;
    world.dolly->Init(2);
    world.TakeNotices();
    EventManager::SwitchToOverview();
    EXPECT_EQ(world.TakeNotices(), (Notices{"Switching", "ViewSwitching"}));
    EXPECT_TRUE(EventManager::GetIsViewSwitching());
    EXPECT_TRUE(world.dolly->IsOverview());
    EXPECT_TRUE(world.dolly->IsReversePath()) << "view moves do not flip the path";

    // Every request during a move is refused, and the rig keeps its view.
    EventManager::SwitchToGameView();
    EventManager::SwitchActiveSlot(0);
    EXPECT_TRUE(world.notices.empty());
    EXPECT_TRUE(world.dolly->IsOverview());

    world.Run(1.0f);
    EXPECT_EQ(world.TakeNotices(), (Notices{"Switched", "ViewSwitched"}));
    EXPECT_FALSE(EventManager::GetIsViewSwitching());
    ExpectNear(world.CameraPosition(), world.overview.WorldPosition());
    ExpectNear(world.lookAt.WorldPosition(), {-2, 0, 0});
    ExpectNear(world.mainVirtual.composer.trackedObjectOffset, {0, 1, 0});
    EXPECT_TRUE(world.dolly->IsOverview());

    // Only from the game view: the main state already reads the overview.
    world.globals.GameState_SO().mainState = MainState::Overview;
    EventManager::SwitchToOverview();
    EXPECT_TRUE(world.notices.empty());

    // A slot picked in the overview returns to the game view at that slot.
    EventManager::SwitchActiveSlot(4);
    EXPECT_EQ(world.TakeNotices(), (Notices{"Switching", "ViewSwitching"}));
    world.Run(1.0f);
    EXPECT_EQ(world.TakeNotices(), (Notices{"Switched", "ViewSwitched"}));
    EXPECT_FALSE(world.dolly->IsOverview());
    EXPECT_EQ(world.dolly->CurrentWaypointIndex(), 4);
    ExpectNear(world.CameraPosition(), world.SlotPosition(4));
    ExpectNear(world.lookAt.WorldPosition(), {1, 3, 0});
    ExpectNear(world.mainVirtual.composer.trackedObjectOffset, {0, -0.4f, 0});
}

// The main state follows the view the camera really moves to: a request the rig refuses while
// the camera moves leaves the state as it was, so the next request is served.
TEST(DollyManagerTest, TheMainStateFollowsOnlyTheViewMovesThatStart) {
    RigWorld world;
    MainState& state = world.globals.GameState_SO().mainState;
    world.dolly->Init(2);
    EventManager::SwitchActiveSlot(0);
    EventManager::SwitchToOverview(); // refused: a slot move runs
    EXPECT_EQ(state, MainState::Game);
    world.Run(1.0f);

    EventManager::SwitchToOverview();
    EXPECT_EQ(state, MainState::Overview) << "the move has started";
    EventManager::SwitchToGameView(); // refused: the move to the overview runs
    EXPECT_EQ(state, MainState::Overview);
    world.Run(1.0f);
    ExpectNear(world.CameraPosition(), world.overview.WorldPosition());

    EventManager::SwitchToGameViewWithSlot(3);
    EXPECT_EQ(state, MainState::Game);
    world.Run(1.0f);
    ExpectNear(world.CameraPosition(), world.SlotPosition(3));
    EventManager::SwitchFastToOverview();
    EXPECT_EQ(state, MainState::Overview) << "and the overview is reached again";
    world.Run(1.0f);
    ExpectNear(world.CameraPosition(), world.overview.WorldPosition());

    EventManager::SwitchToGameView();
    world.Run(1.0f);
    EventManager::SwitchCameraToOverviewImmediately();
    EXPECT_EQ(state, MainState::Game) << "the immediate move is the rig's own and leaves the state";
}

TEST(DollyManagerTest, TheImmediateOverviewRequestIgnoresTheMainState) {
    RigWorld world;
    world.dolly->Init(0);
    world.globals.GameState_SO().mainState = MainState::Overview;
    world.TakeNotices();
    EventManager::SwitchCameraToOverviewImmediately();
    world.Run(1.0f);
    EXPECT_EQ(world.TakeNotices(), (Notices{"Switching", "ViewSwitching", "Switched", "ViewSwitched"}));
    ExpectNear(world.CameraPosition(), world.overview.WorldPosition());
}

TEST(DollyManagerTest, ASlotCameraSwitchedOnDragsThePathEndAtItsOldPlaceAlong) {
    RigWorld world;
    world.dolly->Init(1);
    engine::GameObject& slot = *world.slotCameras[1];
    slot.GetComponent<engine::camera::VirtualCamera>()->SetEnabled(true); // as while placing it
    slot.localPosition = {-10, 4, -2};
    EventManager::SetSlotVirtualCameraProperties();
    ExpectNear(world.path.waypoints[2].position, {-10, 4, -2});
    ExpectNear(world.path.waypoints[0].position, world.SlotPosition(2)); // the other end stays
}

} // namespace
