// Frames per second of the desktop renderer on a court-sized scene of about fifty primitives
// (floor, hoop, five figures, stands), drawn, shown and paced by the loop as the game does, and the
// heap allocations a frame makes (0 in steady state). Starts its own virtual display when there is
// none; software rendering is fine.
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Loop.h"
#include "engine/core/PrimitiveMesh.h"
#include "engine/core/Scene.h"
#include "engine/desktop/DesktopSession.h"
#include "tests/support/VirtualDisplay.h"

#include "bench/support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <cstdlib>


namespace {

using engine::PrimitiveShape;
using engine::Vector3;

void Add(engine::Scene& scene, PrimitiveShape shape, Vector3 position, Vector3 size, engine::Color color,
         engine::GameObject* parent = nullptr) {
    auto& object = scene.CreateGameObject("Part", parent);
    object.localPosition = position;
    auto& mesh = object.AddComponent<engine::PrimitiveMesh>();
    mesh.shape = shape;
    mesh.size = size;
    mesh.color = color;
}

// 50 primitives: floor, three lines, hoop (ring, board, pole), five figures of six parts, 13 stands.
void BuildCourt(engine::Scene& scene) {
    Add(scene, PrimitiveShape::Plane, {0, 0, 0}, {30, 1, 30}, {0.8f, 0.5f, 0.2f, 1});
    for (int i = 0; i < 3; ++i) Add(scene, PrimitiveShape::Box, {-2.0f * i, 0.01f, 0}, {0.05f, 0.01f, 12}, {1, 1, 1, 1});
    Add(scene, PrimitiveShape::Torus, {1, 3.3f, 0}, {0.46f, 0.04f, 0}, {0.9f, 0.2f, 0.1f, 1});
    Add(scene, PrimitiveShape::Box, {1.4f, 3.6f, 0}, {0.05f, 1.05f, 1.8f}, {0.95f, 0.95f, 0.95f, 1});
    Add(scene, PrimitiveShape::Cylinder, {2.2f, 1.6f, 0}, {0.15f, 3.2f, 0}, {0.3f, 0.3f, 0.3f, 1});
    for (int slot = 0; slot < 5; ++slot) {
        auto& figure = scene.CreateGameObject("Player");
        figure.localPosition = {-5, 0, -4.0f + 2.0f * slot};
        const engine::Color shirt{0.1f + 0.15f * slot, 0.7f, 0.3f, 1};
        Add(scene, PrimitiveShape::Capsule, {0, 1.1f, 0}, {0.5f, 1.0f, 0}, shirt, &figure);
        Add(scene, PrimitiveShape::Sphere, {0, 1.85f, 0}, {0.3f, 0, 0}, {0.9f, 0.7f, 0.6f, 1}, &figure);
        for (float side : {-0.35f, 0.35f}) {
            Add(scene, PrimitiveShape::Capsule, {0, 1.1f, side}, {0.15f, 0.8f, 0}, shirt, &figure);
            Add(scene, PrimitiveShape::Capsule, {0, 0.35f, side * 0.5f}, {0.18f, 0.8f, 0}, {0.2f, 0.2f, 0.6f, 1},
                &figure);
        }
    }
    for (int row = 0; row < 13; ++row)
        Add(scene, PrimitiveShape::Box, {-9.0f + 1.5f * row, 0.5f, 9}, {1.2f, 1, 1.5f}, {0.4f, 0.4f, 0.5f, 1});
}

void BM_RenderCourtFrame(benchmark::State& state) {
    static qvtest::VirtualDisplay display;
    if (!display.available()) {
        state.SkipWithError(display.problem().c_str());
        return;
    }
    engine::Scene scene;
    engine::Loop loop{scene, [] { return 0.0; }};
    engine::camera::CameraBrain::Attach(loop);
    BuildCourt(scene);
    auto& lookAt = scene.CreateGameObject("Hoop Look At");
    lookAt.localPosition = {1, 3, 0};
    auto& slotCamera = scene.CreateGameObject("Slot Camera");
    slotCamera.localPosition = {-9, 3, 0};
    slotCamera.AddComponent<engine::camera::VirtualCamera>().lookAt = &lookAt;
    auto& camera = scene.CreateGameObject("Main Camera");
    camera.AddComponent<engine::camera::Camera>();
    camera.AddComponent<engine::camera::CameraBrain>();

    engine::input::InputFeed feed;
    engine::desktop::WindowOptions options;
    options.vsync = false; // measure the drawing, not the display's refresh
    engine::desktop::DesktopSession session(loop, feed, options);
    for (int i = 0; i < 10; ++i) { // warm up: shader compile, first sight of every shape
        session.PollEvents();
        loop.RunFrame(1.0f / 60);
    }
    const long before = bench::Allocations();
    for (auto _ : state) {
        session.PollEvents();
        loop.RunFrame(1.0f / 60);
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations());
    state.counters["primitives"] = static_cast<double>(scene.FindObjectsOfType<engine::PrimitiveMesh>().size());
}
BENCHMARK(BM_RenderCourtFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
