// Cost of one frame of the game's main loop once start-up has finished, and the heap
// allocations it makes (0 in steady state): a fresh game, and a long run of a maxed one.
#include "host/GameHost.h"
#include "host/GameManager.h"
#include "core/data/ShippedContent.h"
#include "engine/platform/Clocks.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/UnbiasedClock.h"
#include "engine/services/LocalRemoteConfigService.h"
#include "engine/store/MemoryPreferenceStore.h"

#include "bench/support/AllocationCounter.h"
#include "bench/support/GameOnFolder.h"
#include "bench/support/MaxedSave.h"
#include "bench/support/TemporaryFolder.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/EventManager.h"
#include "engine/core/Subscriptions.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>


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

namespace {

// Half an hour of frames of a maxed game (every court and slot unlocked and seated: the game's own
// save, loaded by the game) after a minute of warm-up: the mean frame, the heap allocations
// (operator new) over the run, how many frames allocated and the worst one, and the level-ups and
// the shots ended by a basket or a miss (each ball then goes back to its pool) that the run held.
void BM_MaxedSteadyFrames(benchmark::State& state) {
    constexpr int kWarmUpFrames = 60 * 60;
    constexpr long kFrames = 30L * 60 * 60;
    bench::TemporaryFolder folder;
    bench::WriteMaxedSave(folder.path());
    bench::GameOnFolder game(folder.path());
    game.StartUp();
    for (int i = 0; i < kWarmUpFrames; ++i) game.Frame();

    struct Shots {
        long ended = 0;
    } shots;
    engine::Subscriptions subscriptions;
    subscriptions.Add(EventManager::OnBasket, &shots, [&shots](int) { ++shots.ended; });
    subscriptions.Add(EventManager::OnMissedBasket, &shots, [&shots](int) { ++shots.ended; });
    const int levelBefore = GlobalVariablesHolder_SO::Instance().level.Value();
    long allocations = 0, allocatingFrames = 0, worstFrame = 0;
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (long frame = 0; frame < kFrames; ++frame) {
            const long before = bench::Allocations();
            game.Frame();
            const long made = bench::Allocations() - before;
            allocations += made;
            allocatingFrames += made > 0;
            worstFrame = std::max(worstFrame, made);
        }
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["frames"] = static_cast<double>(kFrames);
    state.counters["us/frame"] = seconds / static_cast<double>(kFrames) * 1e6;
    state.counters["allocs"] = static_cast<double>(allocations);
    state.counters["allocating_frames"] = static_cast<double>(allocatingFrames);
    state.counters["worst_frame_allocs"] = static_cast<double>(worstFrame);
    state.counters["level_ups"] = GlobalVariablesHolder_SO::Instance().level.Value() - levelBefore;
    state.counters["shots_ended"] = static_cast<double>(shots.ended);
}

} // namespace

BENCHMARK(BM_MaxedSteadyFrames)->Unit(benchmark::kSecond)->Iterations(1);
