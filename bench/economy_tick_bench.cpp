// Cost of the economy's per-frame work with every court unlocked and every slot filled: the
// players' tick, the court upgrade badge check and the income and XP figures the HUD shows, and the
// heap allocations they make (0 in steady state).
#include "host/GameHost.h"
#include "host/GameManager.h"
#include "core/bootstrap/ReferenceManager.h"
#include "core/data/AllMaps_SO.h"
#include "core/data/AllPlayerCards_SO.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/CurrencyManager_SO.h"
#include "core/data/Map_SO.h"
#include "core/data/ShippedContent.h"
#include "core/data/Slot_SO.h"
#include "core/events/EventManager.h"
#include "court/scene/AllMapsManager.h"
#include "economy/queries/CalculatorHelper_SO.h"
#include "economy/courts/MapUpgradePriceCalculationManager.h"
#include "economy/players/PlayersManager.h"
#include "engine/core/Scene.h"
#include "engine/platform/Clocks.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/UnbiasedClock.h"
#include "engine/services/LocalRemoteConfigService.h"
#include "engine/store/MemoryPreferenceStore.h"

#include "bench/support/AllocationCounter.h"

#include <benchmark/benchmark.h>



namespace {

// Starts the whole game on in-memory services and seats every court, so that the economy managers
// can be ticked alone, outside the host's frame. The host holds pointers to the services and its
// time lambda captures this, so the services are declared before it and outlive it, and the struct
// must stay where it was built.
struct FullGame {
    engine::MemoryPreferenceStore store;
    engine::ManualClock clock;
    engine::UnbiasedClock unbiased{clock, clock, "bench"};
    engine::FakeReachability reachability;
    engine::LocalRemoteConfigService remoteConfig;
    GameHost host{PlatformServices{&store, &unbiased, &reachability, &remoteConfig}, [this] { return clock.Seconds(); }};

    FullGame() {
        while (!host.gameManager().isGameInitialized) host.RunFrame(1.0f / 60.0f);
        // Every court and slot bought, one unlocked player card in every slot.
        const auto& cards = AllPlayerCards_SO::Instance().PlayerCards();
        // Runs on across the courts, so no two slots share a card: at five slots a court, the
        // third slot of the second court takes card 7. The catalogue needs at least as many cards
        // as there are slots.
        std::size_t next = 0;
        for (Map_SO* court : AllMaps_SO::Instance().Map_SOs()) {
            court->isUnlocked = true;
            for (Slot_SO* slot : court->slots) {
                slot->SetLockStatus(LockStatus::UNLOCKED);
                Card_Player_SO& card = *cards.at(next++);
                card.SetLockStatus(LockStatus::UNLOCKED);
                card.StarLevel().SetValue(1);
                // Comes last, when the card is already unlocked and has its star level, so it is
                // seated in its final state.
                EventManager::AssignCharacterToSlot(slot->Id(), card.Id(), false, false, true);
            }
        }
        Refs().AllMapsManager().SelectMap(0);
        CurrencyManager_SO::Instance().AddCash(1e9);
    }
    // Searches the scene by tag on each call and needs start-up to have created the manager, so
    // the benchmark keeps the reference instead of searching in the timed loop.
    ReferenceManager& Refs() { return *host.scene().FindWithTag("Manager")->GetComponent<ReferenceManager>(); }
};

void BM_EconomyTick(benchmark::State& state) {
    ShippedContent::Use();
    FullGame game;
    ReferenceManager& refs = game.Refs();
    const float dt = 1.0f / 60.0f;
    double sink = 0;
    auto tick = [&] {
        refs.PlayersManager().Tick(dt);
        refs.MapUpgradePriceCalculationManager().CheckUpgradeNotification(dt);
        sink += CalculatorHelper_SO::Instance().FinalIncomePerSecond();
        sink += CalculatorHelper_SO::Instance().GetXpPerSecond();
    };
    for (int i = 0; i < 600; ++i) tick(); // past the first badge checks

    // Read after set-up and warm-up to keep their allocations out of the figure. Three allocations
    // in 1000 iterations would show as 0.003.
    const long before = bench::Allocations();
    for (auto _ : state) {
        tick();
        // Nothing else reads the sum, so without this the compiler could drop work done for it.
        benchmark::DoNotOptimize(sink);
    }
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations()));
    state.counters["seated"] = static_cast<double>(AllMaps_SO::Instance().Map_SOs().size() * 5);
}
BENCHMARK(BM_EconomyTick);

} // namespace
