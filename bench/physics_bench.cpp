// One fixed physics step over a court with 30 balls in flight around the hoop, and the heap
// allocations it makes (0 in steady state).
#include "core/data/ShippedContent.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ResourceLoader.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/ColliderShapes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include "bench/support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <vector>


namespace {

constexpr int kBalls = 30;

void Throw(engine::GameObject& ball, int i) {
    // Balls spread over the slots' side of the court, all arriving at the hoop from above.
    const float z = -2.0f + 0.14f * static_cast<float>(i);
    ball.localPosition = {1.0f - 0.02f * static_cast<float>(i % 5), 3.6f + 0.05f * static_cast<float>(i % 7), z * 0.1f};
    auto& body = *ball.GetComponent<engine::Rigidbody>();
    body.SetVelocity({0.5f + 0.1f * static_cast<float>(i % 4), -4.0f, 0.2f * static_cast<float>(i % 3) - 0.2f});
    body.WakeUp();
}

void BM_PhysicsStepThirtyBalls(benchmark::State& state) {
    auto sink = engine::Log::SetSink([](engine::LogLevel, std::string_view) {}); // unregistered game components
    engine::Scene scene;
    engine::PhysicsWorld world(scene);
    engine::ResourceLoader content(ShippedContent::AssetsRoot());
    engine::ComponentRegistry registry;
    engine::SceneManager scenes(scene, content, registry);
    scenes.Load("Court_Street");

    std::vector<engine::GameObject*> balls;
    for (int i = 0; i < kBalls; ++i) {
        engine::GameObject& ball = scene.CreateGameObject("Ball");
        auto& body = ball.AddComponent<engine::Rigidbody>();
        body.SetMass(0.6f);
        body.SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
        auto& sphere = ball.AddComponent<engine::SphereCollider>();
        sphere.radius = 0.12f;
        sphere.material.bounciness = 0.6f;
        Throw(ball, i);
        balls.push_back(&ball);
    }
    int steps = 0;
    for (int i = 0; i < 240; ++i) world.Step(0.02f); // contact caches and pools at their working size
    const long before = bench::Allocations();
    for (auto _ : state) {
        world.Step(0.02f);
        if (++steps == 60) { // every 1.2 s of flight the balls are thrown again
            steps = 0;
            for (int i = 0; i < kBalls; ++i) Throw(*balls[static_cast<std::size_t>(i)], i);
        }
    }
    state.counters["allocs/step"] =
        benchmark::Counter(static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations()));
    engine::Log::SetSink(sink);
}
BENCHMARK(BM_PhysicsStepThirtyBalls);

} // namespace
