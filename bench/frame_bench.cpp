// Cost of one frame of the game's main loop once start-up has finished, and the heap
// allocations it makes (0 in steady state).
#include "host/GameHost.h"
#include "core/bootstrap/GameManager.h"
#include "core/data/ShippedContent.h"
#include "engine/platform/Clocks.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/UnbiasedClock.h"
#include "engine/services/LocalRemoteConfigService.h"
#include "engine/store/MemoryPreferenceStore.h"

#include "bench/support/AllocationCounter.h"

#include <benchmark/benchmark.h>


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

    const long before = bench::Allocations();
    for (auto _ : state) host.RunFrame(dt);
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_MainLoopFrame);
