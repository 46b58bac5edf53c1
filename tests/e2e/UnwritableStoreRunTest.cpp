// The real game scene on a save it cannot write at first (a read-only file, a full disk): it starts
// and plays, and once the store can be written again the session reaches it.

#include "tests/engine/store/FaultyDiskVfs.h"
#include "tests/engine/store/StoreBackends.h"

#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/ShippedContent.h"
#include "core/save/SaveManager.h"
#include "host/GameManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Clocks.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/UnbiasedClock.h"
#include "engine/services/LocalRemoteConfigService.h"
#include "engine/store/SqlitePreferenceStore.h"
#include "host/GameHost.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

using qvtest::FaultyDiskVfs;

// Each case writes a save on a working disk, plays on it while writing fails, lets writing work
// again and quits. A fresh store then shows what reached the file.
TEST(UnwritableStoreRun, TheGameStartsAndPlaysAndKeepsTheSessionOnceTheStoreCanBeWritten) {
    // Pointers to the flags of the faulty disk, so that one loop body can turn either fault on and
    // off.
    const struct {
        const char* name;
        bool* fault;
    } cases[] = {{"read-only", &FaultyDiskVfs::readOnly}, {"a full disk", &FaultyDiskVfs::full}};
    // SQLite finds a file system by its registered name, so it must be installed before a store is
    // opened with kName.
    FaultyDiskVfs::Install();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        qvtest::QuietLog log;
        qvtest::TempDir dir;
        const auto path = dir / "preferences.db";
        {
            // Opened without the faulty file system and closed at the end of the block, before the
            // fault is switched on.
            engine::SqlitePreferenceStore earlier(path);
            earlier.SetString(SaveManager::GlobalDataKey, R"({"1": 15})");
            earlier.Flush();
        }
        *c.fault = true;
        {
            engine::SqlitePreferenceStore::Options options;
            options.vfs = FaultyDiskVfs::kName;
            engine::SqlitePreferenceStore store(path, options);
            engine::ManualClock clock;
            engine::UnbiasedClock unbiased{clock, clock, "test-boot"};
            engine::FakeReachability reachability;
            engine::LocalRemoteConfigService remoteConfig;
            engine::Time::SetTimeScale(1);
            ShippedContent::Use();
            // The holder outlives a single case; back at its defaults, it can only show level 15
            // if the save was read.
            GlobalVariablesHolder_SO::Instance().SetToDefaultValues();
            // The host is given the addresses of the store, clock and services, so they are
            // declared before it and are destroyed after it.
            GameHost host(PlatformServices{&store, &unbiased, &reachability, &remoteConfig}, [&clock] { return clock.Seconds(); });
            // The clock and the host must move by the same sixtieth of a second, since the host
            // also reads the clock.
            const auto frame = [&] {
                clock.AdvanceSeconds(1.0 / 60);
                host.RunFrame(1.0f / 60);
            };
            // Ends as soon as the game is initialized; the limit of 10000 frames turns a start
            // that never finishes into a failure instead of an endless loop.
            for (int f = 0; f < 10000 && !host.gameManager().isGameInitialized; ++f) frame();
            ASSERT_TRUE(host.gameManager().isGameInitialized);
            EXPECT_EQ(GlobalVariablesHolder_SO::Instance().level.Value(), 15) << "the save is played on";
            for (int f = 0; f < 120; ++f) frame();
            SaveManager::SaveData(); // fails, and keeps what it wrote
            EXPECT_TRUE(store.HasPendingWrites());

            *c.fault = false; // the player frees the disk or mends the permissions
            for (int f = 0; f < 60; ++f) frame();
            host.Quit();
            EXPECT_FALSE(store.HasPendingWrites()) << "the quit saved the session";
        }
        // The playing store is closed by now, so this one sees only what is in the file, not
        // writes still held in memory.
        engine::SqlitePreferenceStore next(path);
        const auto global = nlohmann::json::parse(next.GetString(SaveManager::GlobalDataKey, "{}"));
        EXPECT_EQ(global.value("1", 0), 15);
        // The 120 frames under the fault and the 60 after it make 3 seconds of play, which leaves
        // room above the limit of 2.
        EXPECT_GT(global.value("21", 0.0), 2.0) << "the session's play time is saved";
    }
}

} // namespace
