// Cost of one analytics report on the frame thread, through the front door to the three back-ends
// and their recording stand-ins, and the heap allocations it makes there (0: each back-end only
// fills its record's slot in a ring that is allocated once).
#include "core/bootstrap/PlatformServices.h"
#include "core/bootstrap/ReferenceManager.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/ShippedContent.h"
#include "engine/core/Scene.h"
#include "engine/services/AnalyticsRecorders.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "services/AnalyticsManager.h"

#include "bench/support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

struct FrontDoor {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("qv-analytics-bench-" + std::to_string(::getpid()));
    engine::MemoryPreferenceStore store;
    engine::AnalyticsRecorders recorders{folder, {.maxBytes = 1 << 20, .slots = 4096}};
    PlatformServices services{&store, nullptr, nullptr, nullptr, nullptr, nullptr, &recorders};
    PlatformServices::Installation installed{&services};
    engine::Scene scene;
    ReferenceManager& refs = scene.CreateGameObject("Registry").AddComponent<ReferenceManager>();
    AnalyticsManager& analytics = scene.CreateGameObject("Managers").AddComponent<AnalyticsManager>();

    FrontDoor() {
        ShippedContent::Use();
        auto& globals = GlobalVariablesHolder_SO::Instance();
        globals.isServiceDependenciesCheckFinished.SetValue(true);
        recorders.product.SetCollectionEnabled(true);
        refs.SetGlobalVariables(globals);
        analytics.Init(refs);
    }
    ~FrontDoor() {
        recorders.Flush();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

void BM_AnalyticsReport(benchmark::State& state) {
    FrontDoor door;
    const std::string statName = "MONEY_PER_BASKET";
    long allocations = 0;
    int level = 1;
    for (auto _ : state) {
        const long before = bench::Allocations();
        door.analytics.LogPlayerStatUpgrade(statName, ++level);
        door.analytics.LogRewardedAdsClick(RewardedType::DoubleOfflineEarnings, true);
        allocations += bench::Allocations() - before;
        if (level % 1024 == 0) {
            state.PauseTiming();
            door.recorders.Flush(); // the writer keeps up, as it does at a game's pace
            state.ResumeTiming();
        }
    }
    state.counters["allocations_per_report"] = static_cast<double>(allocations) / static_cast<double>(state.iterations() * 2);
}
BENCHMARK(BM_AnalyticsReport);

} // namespace
