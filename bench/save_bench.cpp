// Saving everything and loading everything with a large save: every card owned at the top star
// and every court and slot unlocked, on the SQLite store the game uses.
#include "host/GameHost.h"
#include "core/bootstrap/GameManager.h"
#include "core/data/AllBoosterCards_SO.h"
#include "core/data/AllMaps_SO.h"
#include "core/data/AllPlayerCards_SO.h"
#include "core/data/Card_Booster_SO.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/Map_SO.h"
#include "core/data/ShippedContent.h"
#include "core/data/Slot_SO.h"
#include "core/save/SaveManager.h"
#include "engine/platform/Clocks.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/UnbiasedClock.h"
#include "engine/services/LocalRemoteConfigService.h"
#include "engine/store/SqlitePreferenceStore.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

struct LargeSave {
    std::filesystem::path folder;
    std::unique_ptr<engine::SqlitePreferenceStore> store;
    engine::ManualClock clock;
    engine::UnbiasedClock unbiased{clock, clock, "bench"};
    engine::FakeReachability reachability;
    engine::LocalRemoteConfigService remoteConfig;
    std::unique_ptr<GameHost> host;

    LargeSave() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quorvale-bench-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        store = std::make_unique<engine::SqlitePreferenceStore>(folder / "preferences.db");
        ShippedContent::Use();
        host = std::make_unique<GameHost>(PlatformServices{store.get(), &unbiased, &reachability, &remoteConfig},
                                          [this] { return clock.Seconds(); });
        while (!host->gameManager().isGameInitialized) host->RunFrame(1.0f / 60.0f);
        for (Card_Player_SO* card : AllPlayerCards_SO::Instance().PlayerCards()) {
            card->CardCount().SetValue(500);
            card->StarLevel().SetValue(5);
            card->SetLockStatus(LockStatus::UNLOCKED);
        }
        for (Card_Booster_SO* card : AllBoosterCards_SO::Instance().BoosterCards()) card->CardCount().SetValue(20);
        for (Map_SO* map : AllMaps_SO::Instance().Map_SOs()) {
            map->isUnlocked = true;
            for (Slot_SO* slot : map->slots) slot->SetLockStatus(LockStatus::UNLOCKED);
        }
        SaveManager::SaveData();
    }
    ~LargeSave() {
        host.reset();
        store.reset();
        std::filesystem::remove_all(folder);
    }
};

LargeSave& Save() {
    static LargeSave save;
    return save;
}

void BM_SaveData(benchmark::State& state) {
    Save();
    for (auto _ : state) SaveManager::SaveData();
}
BENCHMARK(BM_SaveData)->Unit(benchmark::kMillisecond);

void BM_LoadAll(benchmark::State& state) {
    Save();
    for (auto _ : state) SaveManager::LoadAll();
}
BENCHMARK(BM_LoadAll)->Unit(benchmark::kMillisecond);

} // namespace
