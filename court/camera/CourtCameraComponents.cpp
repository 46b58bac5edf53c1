/*
 * Builds the court camera rig from scene data: each registered function adds one component to the
 * given object and fills in what the data supplies. Optional numbers fall back to the component's
 * own defaults, while links to other objects are resolved through BuildLinks. DollyManager
 * receives only object links here and looks up their components later, in Init. The unlock
 * controller needs its director while it is being built, which makes the order of components in
 * the scene data matter.
 */
#include "court/camera/CourtCameraComponents.h"

#include "court/camera/BoosterCameraController.h"
#include "court/camera/DollyManager.h"
#include "court/camera/MapUnlockCameraController.h"
#include "court/camera/SlotVirtualCameraController.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/camera/DollyFollower.h"
#include "engine/camera/SmoothPath.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"

#include <string>

namespace {

using engine::BuildLinks;
using engine::DataReader;
using engine::GameObject;

// Starts from a default Composer and overwrites just what the node names, so a node holding only
// screenX leaves the damping and dead zones at their defaults.
engine::camera::Composer ReadComposer(const DataReader& node) {
    engine::camera::Composer c;
    if (node.Has("trackedObjectOffset")) c.trackedObjectOffset = node["trackedObjectOffset"].Vector();
    c.screenX = node.FloatOr("screenX", c.screenX);
    c.screenY = node.FloatOr("screenY", c.screenY);
    c.deadZoneWidth = node.FloatOr("deadZoneWidth", c.deadZoneWidth);
    c.deadZoneHeight = node.FloatOr("deadZoneHeight", c.deadZoneHeight);
    c.horizontalDamping = node.FloatOr("horizontalDamping", c.horizontalDamping);
    c.verticalDamping = node.FloatOr("verticalDamping", c.verticalDamping);
    return c;
}

void AddVirtualCamera(GameObject& object, const DataReader& fields, const BuildLinks& links) {
    auto& camera = object.AddComponent<engine::camera::VirtualCamera>();
    camera.priority = fields.IntOr("priority", camera.priority);
    camera.lens.fieldOfView = fields.FloatOr("fieldOfView", camera.lens.fieldOfView);
    if (fields.Has("lookAt")) camera.lookAt = &links.Require(fields["lookAt"]);
    if (fields.Has("follow")) camera.follow = &links.Require(fields["follow"]);
    if (fields.Has("composer")) camera.composer = ReadComposer(fields["composer"]);
    // Slot and overview cameras only lend their settings to the court camera; they stay off.
    camera.SetEnabled(fields.BoolOr("enabled", true));
}

void AddDollyManager(GameObject& object, const DataReader& fields, const BuildLinks& links) {
    auto& dolly = object.AddComponent<DollyManager>();
    dolly.smoothPath = &links.Require(fields["smoothPath"]);
    dolly.mainVirtualCamera = &links.Require(fields["mainVirtualCamera"]);
    const DataReader slots = fields["slotVirtualCameraControllers"];
    const DataReader positions = fields["dollyPositions"];
    // Both lists are checked against kSlotCount, five entries, before the loop indexes them. Entry
    // i of each belongs to the same slot i, so the two must be listed in the same order.
    slots.ExpectSize(DollyManager::kSlotCount);
    positions.ExpectSize(DollyManager::kSlotCount);
    for (std::size_t i = 0; i < DollyManager::kSlotCount; ++i) {
        dolly.slotVirtualCameraControllers[i] = &links.Require(slots.At(i));
        dolly.dollyPositions[i] = &links.Require(positions.At(i));
    }
    dolly.overviewPosition = &links.Require(fields["overviewPosition"]);
    dolly.virtualCameraLookAtPosition = &links.Require(fields["virtualCameraLookAtPosition"]);
    dolly.overviewLookAtPosition = &links.Require(fields["overviewLookAtPosition"]);
    dolly.hoopLookAtPosition = &links.Require(fields["hoopLookAtPosition"]);
    dolly.travelTime = fields.FloatOr("travelTime", dolly.travelTime);
}

void AddPlayableDirector(GameObject& object, const DataReader& fields, const BuildLinks&) {
    object.AddComponent<engine::anim::PlayableDirector>(engine::anim::TimelineAsset::Load(fields["timeline"].String()));
}

void AddMapUnlockCameraController(GameObject& object, const DataReader& fields, const BuildLinks& links) {
    const DataReader directorField = fields["timelineDirector"];
    // GetComponent finds only what has been added so far, so the director has to come earlier in
    // the scene data. The check stands before AddComponent, so a bad link is reported before there
    // is a controller without its timeline.
    auto* director = links.Require(directorField).GetComponent<engine::anim::PlayableDirector>();
    if (!director) directorField.Fail("the object has no PlayableDirector (list it before this component)");
    auto& controller = object.AddComponent<MapUnlockCameraController>();
    controller.timelineDirector = director;
    const DataReader cameras = fields["virtualCameras"];
    // Any number of cameras is accepted, none included, and they keep the order of the scene data.
    for (std::size_t i = 0; i < cameras.Size(); ++i) controller.virtualCameras.emplace_back(&links.Require(cameras.At(i)));
}

void AddBoosterCameraController(GameObject& object, const DataReader& fields, const BuildLinks& links) {
    auto& shot = object.AddComponent<BoosterCameraController>();
    shot.root = &links.Require(fields["root"]);
    shot.cameraPosition = &links.Require(fields["cameraPosition"]);
    if (fields.Has("trackedOffset")) shot.trackedOffset = fields["trackedOffset"].Vector();
    shot.duration = fields.FloatOr("duration", shot.duration);
    shot.waitDuration = fields.FloatOr("waitDuration", shot.waitDuration);
    shot.horizontalDamping = fields.FloatOr("horizontalDamping", shot.horizontalDamping);
    shot.verticalDamping = fields.FloatOr("verticalDamping", shot.verticalDamping);
    // The presence of screenX is the switch: writing it turns the override on even when the number
    // equals the default, and leaving it out keeps the default with the override off.
    shot.isOverwriteScreenXEnable = fields.Has("screenX");
    shot.screenX = fields.FloatOr("screenX", shot.screenX);
    if (fields.Has("overwrittenRootPosition")) shot.overwrittenRootPosition = fields["overwrittenRootPosition"].Vector();
    // Zero is allowed for either; only a negative value, such as -0.5, stops here with an error
    // tied to these fields.
    if (shot.duration < 0 || shot.waitDuration < 0) fields.Fail("a camera shot's durations are seconds, never negative");
}

} // namespace

// The names given here are those that scene data uses, so renaming one means changing each scene
// that mentions it.
void RegisterCourtCameraComponents(engine::ComponentRegistry& registry) {
    registry.Register("VirtualCamera", AddVirtualCamera);
    // Only looped is read; for the path that DollyManager drives, the waypoints are written at run
    // time by SetNewWaypoints.
    registry.Register("SmoothPath", [](GameObject& object, const DataReader& fields, const BuildLinks&) {
        object.AddComponent<engine::camera::SmoothPath>().looped = fields.BoolOr("looped", false);
    });
    // Needs no fields: DollyManager::CacheParts hands the follower its path.
    registry.Register("DollyFollower", [](GameObject& object, const DataReader&, const BuildLinks&) {
        object.AddComponent<engine::camera::DollyFollower>();
    });
    registry.Register("SlotVirtualCameraController", [](GameObject& object, const DataReader&, const BuildLinks&) {
        object.AddComponent<SlotVirtualCameraController>();
    });
    registry.Register("DollyManager", AddDollyManager);
    registry.Register("PlayableDirector", AddPlayableDirector);
    registry.Register("MapUnlockCameraController", AddMapUnlockCameraController);
    registry.Register("BoosterCameraController", AddBoosterCameraController);
}
