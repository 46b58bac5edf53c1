/*
 * Runs the real engine animator behind the figure's animation controller and checks both
 * directions of the link. Going down, the controller's triggers, speed and pause must show up in
 * the animator. Coming back, an event placed in a clip must reach the figure's event handling and
 * end as a sound. Both tests use the same small graph and advance the animator by hand, so clip
 * times are exact.
 */
#include "tests/court/shooting/ShootingWorld.h"

#include "core/events/EventManager.h"
#include "court/figures/AnimatorFigureAnimator.h"
#include "court/figures/PlayerAnimationController.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorGraph.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

// A figure graph small enough to read: the ground touch comes 0.1 s into Idle, the release 0.3 s
// into Shoot.
std::shared_ptr<const engine::anim::AnimatorGraph> FigureGraph() {
    // Of the six triggers only Shoot and FastShoot lead anywhere, and only from Idle. Both shots
    // return to Idle by themselves when their clip has played to its end.
    return engine::anim::AnimatorGraph::FromJson(nlohmann::json::parse(R"({
        "triggers": ["Idle", "BounceIdle", "TiredIdle", "BreakTiredIdle", "Shoot", "FastShoot"],
        "states": [
          {"name": "Idle", "length": 1, "loop": true, "events": [{"time": 0.1, "operation": "OnGroundTouch"}],
           "transitions": [{"to": "Shoot", "trigger": "Shoot"}, {"to": "FastShoot", "trigger": "FastShoot"}]},
          {"name": "Shoot", "length": 1, "events": [{"time": 0.3, "operation": "OnThrowBall"}],
           "transitions": [{"to": "Idle", "exitTime": 1}]},
          {"name": "FastShoot", "length": 1, "transitions": [{"to": "Idle", "exitTime": 1}]}
        ]})"),
                                                 "figure");
}

TEST(FigureAnimatorAdapter, TheControllersTriggersSpeedAndPauseDriveTheEngineAnimator) {
    engine::Scene scene;
    auto& model = scene.CreateGameObject("model");
    auto& animator = model.AddComponent<engine::anim::Animator>(FigureGraph());
    model.AddComponent<AnimatorFigureAnimator>(animator);
    auto& controller = model.AddComponent<PlayerAnimationController>();
    controller.Init();

    controller.TriggerFastShoot(1.5f);
    EXPECT_TRUE(animator.IsTriggerSet("FastShoot"));
    EXPECT_FLOAT_EQ(animator.speed(), 1.5f);
    // The trigger is only set until the animator advances; even a tiny step is enough to take the
    // transition.
    animator.Advance(0.01f);
    EXPECT_EQ(animator.currentState().name, "FastShoot");

    controller.TriggerShoot();
    EXPECT_FLOAT_EQ(animator.speed(), 1) << "every other trigger plays at normal speed";
    // No transition in this graph uses BreakTiredIdle, so nothing but the explicit reset can clear
    // it.
    controller.TriggerBreakTiredIdle();
    controller.ResetTriggerBreakTiredIdle();
    EXPECT_FALSE(animator.IsTriggerSet("BreakTiredIdle"));

    controller.PauseAnimator();
    EXPECT_FALSE(animator.enabled()) << "the pose freezes";
    controller.ContinueAnimator();
    EXPECT_TRUE(animator.enabled());
}

TEST(FigureAnimatorAdapter, ClipEventsReachTheFiguresEventControllerByName) {
    shooting::World world;
    world.Start();
    shooting::RecordingSounds sounds;
    EventManager::ActivePlayerChanged(&world.card); // figure sounds play only for the user's player
    auto graph = FigureGraph();
    auto& animator = world.model.AddComponent<engine::anim::Animator>(graph);
    auto& events = world.model.AddComponent<AnimatorFigureAnimator>(animator);
    // The animator is still in Idle while this event sits in Shoot, so the lookup covers the clips
    // of all states, not just the current one.
    EXPECT_TRUE(events.HasAnimationEvent("OnThrowBall"));
    EXPECT_FALSE(events.HasAnimationEvent("OnShootStarted")) << "only the names the clips carry";

    animator.Advance(0.05f);
    EXPECT_TRUE(sounds.played.empty());
    // The clip goes from 0.05 s to 0.15 s and passes the ground touch at 0.1 s, which sounds once.
    animator.Advance(0.1f);
    EXPECT_EQ(sounds.played, (std::vector<std::string>{"sound 16 at 2,0,3"}));
}

} // namespace
