// Cost of the HUD's per-frame path (the top bar, the slot buttons, the overview bar) with the
// cash, gold and XP changing every frame, and the heap allocations it makes (0 in steady state).
#include "core/bootstrap/ReferenceManager.h"
#include "core/data/CurrencyManager_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/UIEventManager.h"
#include "ui/shell/UIManager.h"

#include "bench/support/FrameAllocations.h"
#include "bench/support/GameOnFolder.h"
#include "bench/support/TemporaryFolder.h"

#include <benchmark/benchmark.h>

namespace {

// mode 0: the court view; 1: the overview, its bar and part buttons ticking.
void BM_HudTick(benchmark::State& state) {
    bench::TemporaryFolder folder;
    bench::GameOnFolder game(folder.path());
    game.StartUp();
    if (state.range(0) == 1) UIEventManager::OpenOverviewLowerNavigationPanel();
    for (int i = 0; i < 120; ++i) game.Frame();
    const float dt = bench::GameOnFolder::kFrame;
    UIManager& ui = game.references().UiManager();
    auto& currency = CurrencyManager_SO::Instance().CurrencyHolder();
    auto& xp = GlobalVariablesHolder_SO::Instance().XPGainedInCurrentLevel;

    // Totals across the number bands, so that every kind of text is written.
    double cash = 12.5;
    for (int i = 0; i < 600; ++i) {
        cash = cash * 1.07 + 1;
        currency.totalCash.SetValue(cash);
        ui.Tick(dt);
    }
    cash = 12.5;
    bench::FrameAllocations allocations;
    for (auto _ : state) {
        allocations.Measure([&] {
            cash = cash > 1e30 ? 12.5 : cash * 1.07 + 1;
            currency.totalCash.SetValue(cash);
            currency.totalGold.SetValue(cash / 1000);
            xp.SetValue(xp.Value() + 0.5);
            ui.Tick(dt);
        });
    }
    allocations.Report(state);
}
BENCHMARK(BM_HudTick)->Arg(0)->Arg(1);

} // namespace
