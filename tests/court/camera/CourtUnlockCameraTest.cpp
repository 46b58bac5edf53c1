// The court unlock camera sequence: it plays only on the first visit of a court reached beyond
// the one left last, its timeline switches the sequence's cameras on in turn with the brain
// blending between them and the court camera, and its end is reported.
#include "tests/court/camera/CameraRigWorld.h"

#include "core/data/Map_SO.h"
#include "court/camera/MapUnlockCameraController.h"
#include "court/camera/MapUnlockCameraManager.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/anim/TimelineAsset.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace {

using camerarig::RigWorld;

// Sets up a court's unlock sequence on top of the camera rig and checks when it plays and what it
// shows. A visit is two events, the map change and the end of loading; the sequence then either
// starts its timeline or reports its end at once. While it plays, the timeline switches camera
// objects on and off, and the brain follows by blending to the one now live. Handlers write both
// sides into one log, so the tests can check the order across them. A missing fixture file makes
// the JSON parse throw.
std::shared_ptr<const engine::anim::TimelineAsset> UnlockTimeline() {
    std::ifstream in(QV_TEST_FIXTURES "/camerarig/Unlock.json");
    return engine::anim::TimelineAsset::FromJson(nlohmann::json::parse(in), "camerarig/Unlock");
}

// The rig with the unlock manager of the game scene and the court's unlock controller: two
// cameras of priority 20 bound to the fixture timeline (wide 0-2 s, close 2-4 s).
struct UnlockWorld : RigWorld {
    // The base class is built first, so the scene and the hoop's look-at point already exist when
    // these members are initialised.
    MapUnlockCameraManager& manager = scene.CreateGameObject("UnlockManager").AddComponent<MapUnlockCameraManager>();
    engine::GameObject& sequence = scene.CreateGameObject("UnlockSequence");
    engine::anim::PlayableDirector& director = sequence.AddComponent<engine::anim::PlayableDirector>(UnlockTimeline());
    // Camera makes the new object a child of the sequence, so the sequence must be declared above
    // the two cameras.
    engine::GameObject& wide = Camera("WideCamera", {-12, 9, -9});
    engine::GameObject& close = Camera("CloseCamera", {-3, 4, 6});
    MapUnlockCameraController& controller = sequence.AddComponent<MapUnlockCameraController>();
    std::vector<std::string> log;

    UnlockWorld() {
        controller.timelineDirector = &director;
        controller.virtualCameras = {&wide, &close};
        EventManager::OnActivateMapUnlockCamera.Subscribe(this, [this] { log.push_back("ActivateMapUnlockCamera"); });
        EventManager::OnNewCourtUnlockCameraAnimationFinished.Subscribe(this, [this] { log.push_back("Finished"); });
        // The incoming camera can be null, which is logged as "live none" instead of being
        // dereferenced.
        brain.OnCameraActivated.Subscribe(this, [this](engine::camera::VirtualCamera* in, engine::camera::VirtualCamera*) {
            log.push_back("live " + (in ? in->gameObject().name() : std::string("none")));
        });
        brain.OnBlendFinished.Subscribe(this, [this](engine::camera::VirtualCamera* on) {
            log.push_back("blended " + on->gameObject().name());
        });
        // Puts the court camera at the middle slot and gives the brain a frame to settle on it;
        // clearing the log afterwards makes each test's log begin with the visit.
        dolly->Init(2);
        Run(camerarig::kDt);
        log.clear();
    }
    ~UnlockWorld() {
        EventManager::OnActivateMapUnlockCamera.Unsubscribe(this);
        EventManager::OnNewCourtUnlockCameraAnimationFinished.Unsubscribe(this);
    }

    engine::GameObject& Camera(const std::string& name, camerarig::Vector3 at) {
        auto& object = scene.CreateGameObject(name, &sequence);
        object.localPosition = at;
        auto& camera = object.AddComponent<engine::camera::VirtualCamera>();
        // Has to beat the court camera's priority, or the brain would stay on that camera when the
        // timeline switches this one on.
        camera.priority = 20;
        camera.lookAt = &hoopLookAt;
        // Starts switched off, since the timeline is what turns it on; left active, it would go
        // live before any visit.
        object.SetActive(false);
        return object;
    }
    // The end of loading does not say which court was loaded, so the map change must come first.
    void Visit(Map_SO& court) {
        EventManager::ActiveMapChanged(&court);
        EventManager::MapLoadCompleted(false);
    }
};

TEST(CourtUnlockCameraTest, OnlyTheFirstVisitOfACourtBeyondTheOneLeftPlaysTheSequence) {
    struct Case {
        const char* name;
        int index, lastActiveMapIndex;
        bool visitedBefore, plays;
    };
    const Case cases[] = {
        {"a new court after a lower one", 2, 1, false, true},
        {"the first court", 0, 0, false, false},
        {"back to an earlier court", 1, 2, false, false},
        {"the court itself again", 2, 2, false, false},
        {"a court left once already", 2, 1, true, false},
    };
    // Each case gets a new world, but the last court's index and the flag live in the shared
    // globals. They are set every time, otherwise the flag from the first case, which plays, would
    // still be true in the second.
    for (const Case& c : cases) {
        UnlockWorld world;
        Map_SO court;
        court.index = c.index;
        // A court counts as visited once it has a last active time; a new Map_SO has none.
        if (c.visitedBefore) court.lastActiveTime = engine::DateTime::FromUtc(2026, 1, 2);
        world.globals.lastActiveMapIndex = c.lastActiveMapIndex;
        world.globals.IsCourtUnlockCameraActive = false;
        world.Visit(court);
        // A skipped sequence still reports its end, so whoever waits for it is not left waiting.
        // No frame runs between the visit and this check, so the answer must come within the
        // events themselves.
        EXPECT_EQ(world.log, (std::vector<std::string>{c.plays ? "ActivateMapUnlockCamera" : "Finished"})) << c.name;
        EXPECT_EQ(world.globals.IsCourtUnlockCameraActive, c.plays) << c.name;
        EXPECT_EQ(world.director.isPlaying(), c.plays) << c.name;
    }
}

TEST(CourtUnlockCameraTest, TheTimelineFliesItsCamerasWithBlendsAndReportsItsStop) {
    UnlockWorld world;
    Map_SO court;
    court.index = 1;
    // Court 1 lies beyond court 0 and has never been visited, so the sequence plays.
    world.globals.lastActiveMapIndex = 0;
    world.Visit(court);
    EXPECT_TRUE(world.globals.IsCourtUnlockCameraActive) << "the level-up popup waits meanwhile";
    world.Run(camerarig::kDt);
    EXPECT_EQ(world.brain.ActiveVirtualCamera(), world.wide.GetComponent<engine::camera::VirtualCamera>());
    EXPECT_TRUE(world.brain.IsBlending()) << "from the court camera, over the brain's blend time";
    EXPECT_FALSE(world.close.activeSelf());

    // Now 1.1 s in: the one-second blend is over and the camera stands exactly at the wide shot.
    world.Run(1.0f);
    EXPECT_FALSE(world.brain.IsBlending());
    camerarig::ExpectNear(world.CameraPosition(), world.wide.WorldPosition());
    // Now 2.1 s in, just past the change from wide to close at 2 s.
    world.Run(1.0f);
    EXPECT_TRUE(world.close.activeSelf());
    EXPECT_FALSE(world.wide.activeSelf());
    // Now 4.1 s in, past the end of the close shot at 4 s, so the director has stopped.
    world.Run(2.0f);
    EXPECT_FALSE(world.director.isPlaying());
    EXPECT_FALSE(world.wide.activeSelf() || world.close.activeSelf()) << "the sequence's cameras go off at its end";
    // Leaves time for the blend back to the court camera, whose end is the last entry expected in
    // the log.
    world.Run(1.0f);
    // "Finished" comes before "live MainVirtualCamera": the end is reported when the timeline
    // stops, not when the court camera is back in place.
    EXPECT_EQ(world.log, (std::vector<std::string>{"ActivateMapUnlockCamera", "live WideCamera", "blended WideCamera",
                                                   "live CloseCamera", "blended CloseCamera", "Finished",
                                                   "live MainVirtualCamera", "blended MainVirtualCamera"}));
    camerarig::ExpectNear(world.CameraPosition(), world.SlotPosition(2));

    // The popup's wait ends ten seconds after the sequence began.
    world.Run(4.5f);
    // 0.1 + 1 + 1 + 2 + 1 + 4.5 makes 9.6 s since the visit, still short of ten; the next second
    // takes it to 10.6 s. The flag therefore outlasts the four-second timeline and does not follow
    // the "Finished" notice.
    EXPECT_TRUE(world.globals.IsCourtUnlockCameraActive);
    world.Run(1.0f);
    EXPECT_FALSE(world.globals.IsCourtUnlockCameraActive);
}

} // namespace
