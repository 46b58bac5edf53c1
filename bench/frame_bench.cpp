// Cost of one frame of the game's main loop once start-up has finished, and the heap
// allocations it makes (0 in steady state).
#include "core/bootstrap/GameHost.h"
#include "core/bootstrap/GameManager.h"
#include "core/data/ShippedContent.h"
#include "engine/platform/Clocks.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/UnbiasedClock.h"
#include "engine/services/LocalRemoteConfigService.h"
#include "engine/store/MemoryPreferenceStore.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> allocations{0};
}

// Counting replacements of the global allocation functions; they pair with each other.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

static void BM_MainLoopFrame(benchmark::State& state) {
    ShippedContent::Use();
    engine::MemoryPreferenceStore store;
    engine::ManualClock clock;
    engine::UnbiasedClock unbiased(clock, clock, "bench");
    engine::FakeReachability reachability;
    engine::LocalRemoteConfigService remoteConfig;
    GameHost host(PlatformServices{&store, &unbiased, &reachability, &remoteConfig}, [&] { return clock.Seconds(); });
    const float dt = 1.0f / 60.0f;
    while (!host.gameManager().isGameInitialized) host.RunFrame(dt);
    for (int i = 0; i < 600; ++i) host.RunFrame(dt); // past the first internet checks

    const long before = allocations.load();
    for (auto _ : state) host.RunFrame(dt);
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_MainLoopFrame);
