#include "AnimTestSupport.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using engine::anim::AnimatorGraph;
using nlohmann::json;

TEST(AnimatorGraph, BrokenGraphsAreRefusedWithTheFieldNamed) {
    const json state = {{"name", "A"}, {"length", 1.0}};
    struct Case {
        const char* what;
        json document;
        const char* message;
    };
    const Case cases[] = {
        {"no states",
         {{"triggers", json::array()}, {"states", json::array()}},
         "states: a graph needs at least one state"},
        {"state twice", {{"triggers", json::array()}, {"states", {state, state}}}, "state \"A\" is defined twice"},
        {"zero length",
         {{"triggers", json::array()}, {"states", {{{"name", "A"}, {"length", 0}}}}},
         "states[0].length"},
        {"event after the clip",
         {{"triggers", json::array()},
          {"states", {{{"name", "A"}, {"length", 1.0}, {"events", {{{"time", 1.5}, {"operation", "X"}}}}}}}},
         "states[0].events[0].time"},
        {"unknown target",
         {{"triggers", {"Go"}},
          {"states", {{{"name", "A"}, {"length", 1.0}, {"transitions", {{{"to", "B"}, {"trigger", "Go"}}}}}}}},
         "no state is named \"B\""},
        {"undeclared trigger",
         {{"triggers", json::array()},
          {"states", {{{"name", "A"}, {"length", 1.0}, {"transitions", {{{"to", "A"}, {"trigger", "Go"}}}}}}}},
         "\"Go\" is not one of the graph's triggers"},
        {"transition that never fires",
         {{"triggers", json::array()},
          {"states", {{{"name", "A"}, {"length", 1.0}, {"transitions", {{{"to", "A"}}}}}}}},
         "needs a trigger, an exit time or both"},
        {"any-state exit time",
         {{"triggers", {"Go"}}, {"states", {state}}, {"anyState", {{{"to", "A"}, {"exitTime", 1.0}}}}},
         "from any state needs a trigger and no exit time"},
        {"unknown default", {{"triggers", json::array()}, {"states", {state}}, {"defaultState", "Z"}}, "defaultState"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            AnimatorGraph::FromJson(c.document, "anim/broken");
            ADD_FAILURE() << "accepted";
        } catch (const engine::AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("anim/broken"), std::string::npos) << e.what();
        }
    }
}

// The shipped graphs, read through the loader the game uses.
struct ShippedGraphs : ::testing::Test {
    ShippedGraphs() {
        engine::ResourceLoader::SetDefaultRoot(std::filesystem::path(QV_TEST_FIXTURES) / ".." / ".." / "assets");
    }
    ~ShippedGraphs() override { engine::ResourceLoader::SetDefaultRoot({}); }
};

// Counts the throws of a figure tapped as fast as it lets itself be: a tap lands as soon as the
// figure is back in Idle, the way the shooting driver refuses taps between the throw and Idle.
int ThrowsInTenSeconds(float animationSpeed) {
    engine::anim::AnimationRunner runner; // outlives the scene's animators
    engine::Scene scene;
    auto& model = scene.CreateGameObject("model");
    animtest::Log log;
    auto& figure = model.AddComponent<animtest::Recorder>(
        &log, std::initializer_list<const char*>{"OnFastShootStarted", "OnShootHandSound", "OnGroundTouch",
                                                 "OnThrowBall"});
    auto& animator = model.AddComponent<engine::anim::Animator>(AnimatorGraph::Load("player"), runner);
    figure.Add("OnIdleStarted", [&] {
        animator.SetSpeed(animationSpeed);
        animator.SetTrigger("FastShoot");
    });
    for (int frame = 0; frame < 600; ++frame) runner.Tick(1.0f / 60, 1.0f / 60);
    return static_cast<int>(std::count(log.begin(), log.end(), "OnThrowBall"));
}

TEST_F(ShippedGraphs, TappingShootsAtMostThreeToFourTimesASecond) {
    const int fastest = ThrowsInTenSeconds(1.75f);
    EXPECT_GE(fastest, 30);
    EXPECT_LE(fastest, 40);
    EXPECT_LT(ThrowsInTenSeconds(1.25f), fastest);
}

TEST_F(ShippedGraphs, PlayerGraphCallsTheFigureByItsNames) {
    const auto graph = AnimatorGraph::Load("player");
    EXPECT_EQ(graph->triggers(),
              (std::vector<std::string>{"Idle", "BounceIdle", "TiredIdle", "BreakTiredIdle", "Shoot", "FastShoot"}));
    const std::vector<std::string> known{"OnIdleStarted", "OnTiredIdleStarted", "OnBounceIdleStarted",
                                         "OnShootStarted", "OnFastShootStarted", "OnThrowBall",
                                         "OnBallHitGroundFromAnimation", "OnGroundTouch", "OnGroundTouchBreath",
                                         "OnShootHandSound"};
    for (const auto& state : graph->states()) {
        SCOPED_TRACE(state.name);
        ASSERT_FALSE(state.events.empty());
        EXPECT_EQ(state.events.front().time, 0) << "the start callback comes first";
        EXPECT_EQ(state.events.front().operation, "On" + state.name + "Started");
        for (const auto& event : state.events)
            EXPECT_NE(std::find(known.begin(), known.end(), event.operation), known.end()) << event.operation;
    }
    for (const char* shot : {"Shoot", "FastShoot"}) {
        const auto& events = graph->state(graph->StateIndex(shot)).events;
        EXPECT_EQ(std::count_if(events.begin(), events.end(), [](auto& e) { return e.operation == "OnThrowBall"; }), 1)
            << shot;
    }
}

TEST_F(ShippedGraphs, ScreenFadeCallsItsPanelAtFullCoverAndAtTheEnd) {
    engine::anim::AnimationRunner runner; // outlives the scene's animators
    engine::Scene scene;
    auto& panel = scene.CreateGameObject("panel");
    animtest::Log log;
    panel.AddComponent<animtest::Recorder>(
        &log, std::initializer_list<const char*>{"OnLoadOtherMapEvent", "OnAnimationCompletedEvent"});
    auto& animator = panel.AddComponent<engine::anim::Animator>(AnimatorGraph::Load("screen_fade"), runner);
    animator.SetTrigger("FadeIn");
    for (int frame = 0; frame < 60; ++frame) runner.Tick(1.0f / 60, 1.0f / 60);
    EXPECT_EQ(log, (animtest::Log{"OnLoadOtherMapEvent"}));
    EXPECT_EQ(animator.currentState().name, "Covered");
    animator.SetTrigger("FadeOut");
    for (int frame = 0; frame < 60; ++frame) runner.Tick(1.0f / 60, 1.0f / 60);
    EXPECT_EQ(log, (animtest::Log{"OnLoadOtherMapEvent", "OnAnimationCompletedEvent"}));
    EXPECT_EQ(animator.currentState().name, "Hidden");
}

} // namespace
