// Cost of the late tick of the court's figures and of the input step under two moving fingers,
// with the heap allocations each makes per frame (0 in steady state).
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"

#include "bench/support/AllocationCounter.h"

#include <benchmark/benchmark.h>


namespace {
// A figure's event target: counts the calls of every operation of the shooter graph.
struct Target : engine::Component, engine::anim::AnimationEventReceiver {
    long calls = 0;
    // The handlers hold this, so the component must stay at its address while they can be called.
    // The names match the operations in kShooter.
    Target() {
        for (const char* name : {"Start", "Throw"}) RegisterAnimationEvent(name, [this] { ++calls; });
    }
};

// Idle loops until the Shoot trigger; Shoot has no trigger of its own on the way back and returns
// to Idle by its exit time.
const nlohmann::json kShooter = {
    {"triggers", {"Shoot"}},
    {"states",
     {{{"name", "Idle"}, {"length", 1.0}, {"loop", true}, {"events", {{{"time", 0}, {"operation", "Start"}}}},
       {"transitions", {{{"to", "Shoot"}, {"trigger", "Shoot"}}}}},
      {{"name", "Shoot"},
       {"length", 0.5},
       {"events", {{{"time", 0}, {"operation", "Start"}}, {{"time", 0.3}, {"operation", "Throw"}}}},
       {"transitions", {{{"to", "Idle"}, {"exitTime", 1.0}}}}}}}};
} // namespace

// Steps five animators that share one graph and one runner, and counts heap allocations over the
// timed frames only.
static void BM_FiveFiguresShooting(benchmark::State& state) {
    engine::anim::AnimationRunner runner; // outlives the scene's animators
    engine::Scene scene;
    const auto graph = engine::anim::AnimatorGraph::FromJson(kShooter, "shooter");
    std::vector<engine::anim::Animator*> animators;
    for (int i = 0; i < 5; ++i) {
        auto& model = scene.CreateGameObject("figure");
        model.AddComponent<Target>();
        animators.push_back(&model.AddComponent<engine::anim::Animator>(graph, runner));
    }
    long frame = 0;
    auto step = [&] {
        // At 1/60 second a frame this asks for a shot every third of a second, so the 120 warm-up
        // frames hold six requests.
        if (++frame % 20 == 0)
            for (auto* a : animators) a->SetTrigger("Shoot");
        runner.Tick(1.0f / 60, 1.0f / 60);
    };
    // Warm-up before the baseline is read, so that first-use allocations stay out of the
    // steady-state figure.
    for (int i = 0; i < 120; ++i) step();

    const long before = bench::Allocations();
    for (auto _ : state) step();
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FiveFiguresShooting);

// Two fingers stay down for the whole run, moving apart on one horizontal line around x = 270.
static void BM_InputStepWithAPinch(benchmark::State& state) {
    engine::input::InputFeed feed;
    engine::input::InputSystem input(feed);
    long gestures = 0;
    input.pinches().onGesture.Subscribe(&feed, [&](const engine::input::Gesture&) { ++gestures; });
    float spread = 100;
    auto step = [&] {
        // Runs from 100 up to 301 and then falls back to 100, so the gap between the fingers grows
        // by 2 a frame, from 200 to 602, and the pinch never stands still.
        spread = spread > 300 ? 100 : spread + 1;
        // Both moves are queued before the one Step, so each step has the new place of both
        // fingers to work with.
        feed.PushFinger({1, engine::input::FingerPhase::Move, {270 - spread, 480}});
        feed.PushFinger({2, engine::input::FingerPhase::Move, {270 + spread, 480}});
        input.Step(1.0f / 60);
    };
    // The fingers land at 270 - 100 and 270 + 100, matching the starting spread, so the first move
    // shifts each by just 1.
    feed.PushFinger({1, engine::input::FingerPhase::Down, {170, 480}});
    feed.PushFinger({2, engine::input::FingerPhase::Down, {370, 480}});
    for (int i = 0; i < 120; ++i) step();

    const long before = bench::Allocations();
    for (auto _ : state) step();
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations()));
    // Keeps the count the listener writes from being optimized away.
    benchmark::DoNotOptimize(gestures);
}
BENCHMARK(BM_InputStepWithAPinch);
