// The inventory in the real game scene: opening it with every player card builds its rows (each
// rebuild within a frame's budget of 16.7 ms, rows from the pools after the first opening), and
// scrolling the open list, which closes the card menus past a hundredth, allocates nothing; nor
// does a frame of the open list standing still.
#include "bench/support/FrameAllocations.h"
#include "bench/support/GameOnFolder.h"
#include "bench/support/TemporaryFolder.h"
#include "core/data/AllPlayerCards_SO.h"
#include "core/events/UIEventManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/ScrollRect.h"
#include "host/GameHost.h"
#include "ui/cards/inventory/InventoryUIManager.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

struct OpenGame {
    bench::TemporaryFolder folder;
    bench::GameOnFolder game{folder.path()};
    InventoryUIManager* inventory = nullptr;

    OpenGame() {
        game.StartUp();
        for (int i = 0; i < 60; ++i) game.Frame();
        inventory = game.host().scene().Find("UI/InventoryPanel")->GetComponent<InventoryUIManager>();
    }
};

// One opening and closing of the player list, with the frame the opening is shown in.
void BM_InventoryOpenWithAllPlayerCards(benchmark::State& state) {
    OpenGame open;
    long rows = 0;
    for (auto _ : state) {
        UIEventManager::OpenInventoryPanel(InventoryOpenState::Normal, QueueType::Original, nullptr);
        open.game.Frame();
        rows = static_cast<long>(open.inventory->InventoryCardsUi()->CurrentShownCards().size());
        state.PauseTiming();
        UIEventManager::CloseInventoryPanel();
        open.game.Frame();
        state.ResumeTiming();
    }
    state.counters["rows"] = benchmark::Counter(static_cast<double>(rows));
    state.counters["catalogue"] = benchmark::Counter(static_cast<double>(AllPlayerCards_SO::Instance().PlayerCards().size()));
    state.counters["pooled rows"] = benchmark::Counter(static_cast<double>(open.inventory->InventoryCardsUi()->PlayerPool().Size()));
}
BENCHMARK(BM_InventoryOpenWithAllPlayerCards)->Unit(benchmark::kMillisecond)->Iterations(30);

// Frames of the open list scrolled up and down, as a finger drags it.
void BM_InventoryScrollFrame(benchmark::State& state) {
    OpenGame open;
    UIEventManager::OpenInventoryPanel(InventoryOpenState::Normal, QueueType::Original, nullptr);
    for (int i = 0; i < 10; ++i) open.game.Frame();
    engine::ScrollRect* scroll = open.inventory->scrollRect.Get();
    bench::FrameAllocations allocations;
    long frame = 0;
    for (auto _ : state) {
        const float y = 0.5f + 0.5f * std::sin(static_cast<float>(frame++) * 0.05f);
        allocations.Measure([&] {
            scroll->SetNormalizedPosition({0, y});
            open.game.Frame();
        });
    }
    allocations.Report(state);
}
BENCHMARK(BM_InventoryScrollFrame)->Iterations(600);

void BM_InventoryStillFrame(benchmark::State& state) {
    OpenGame open;
    UIEventManager::OpenInventoryPanel(InventoryOpenState::Normal, QueueType::Original, nullptr);
    for (int i = 0; i < 10; ++i) open.game.Frame();
    bench::FrameAllocations allocations;
    for (auto _ : state) allocations.Measure([&] { open.game.Frame(); });
    allocations.Report(state);
}
BENCHMARK(BM_InventoryStillFrame)->Iterations(600);

} // namespace
