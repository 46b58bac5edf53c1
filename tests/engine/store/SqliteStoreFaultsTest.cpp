// The SQLite store on a file it cannot write, a full disk, and a file whose table has another shape:
// the game's store opens on each, says what is wrong, and saves once it can.

#include "tests/engine/store/FaultyDiskVfs.h"
#include "tests/engine/store/StoreBackends.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

using engine::SqlitePreferenceStore;
using engine::StoreError;
using ::testing::HasSubstr;
using qvtest::FaultyDiskVfs;

struct SqliteStoreFaults : ::testing::Test {
    qvtest::TempDir dir;
    std::filesystem::path path = dir / "preferences.db";
    SqlitePreferenceStore::Options faulty;

    void SetUp() override {
        FaultyDiskVfs::Install();
        faulty.vfs = FaultyDiskVfs::kName;
        // A save from an earlier session, its log in WAL mode as the game leaves it.
        SqlitePreferenceStore earlier(path);
        earlier.SetString("level", "15");
        earlier.Flush();
    }
    void TearDown() override { FaultyDiskVfs::readOnly = FaultyDiskVfs::full = false; }

    static bool Said(const qvtest::QuietLog& log, const std::string& words) {
        return std::any_of(log.Lines().begin(), log.Lines().end(), [&](const std::string& l) { return l.find(words) != std::string::npos; });
    }
};

TEST_F(SqliteStoreFaults, AStoreMadeWritableDuringPlayKeepsTheSession) {
    qvtest::QuietLog log;
    FaultyDiskVfs::readOnly = true;
    {
        SqlitePreferenceStore store(path, faulty);
        EXPECT_TRUE(Said(log, "cannot be written (it is read-only)")) << "said at the start, before any save";
        EXPECT_EQ(store.GetString("level", ""), "15");
        store.SetString("level", "16");
        EXPECT_THROW(store.Flush(), StoreError);
        EXPECT_THROW(store.Flush(), StoreError) << "still read-only: each retry fails and keeps the writes";
        EXPECT_TRUE(store.HasPendingWrites());

        FaultyDiskVfs::readOnly = false; // the player fixes the file's permissions
        store.SetString("coins", "7");
        EXPECT_NO_THROW(store.Flush());
        EXPECT_FALSE(store.HasPendingWrites());
    }
    SqlitePreferenceStore next(path);
    EXPECT_EQ(next.GetString("level", ""), "16");
    EXPECT_EQ(next.GetString("coins", ""), "7");
}

TEST_F(SqliteStoreFaults, AFullDiskAtTheStartOpensTheSaveSaysSoAndSavesOnceThereIsRoom) {
    qvtest::QuietLog log;
    FaultyDiskVfs::full = true;
    {
        SqlitePreferenceStore store(path, faulty);
        EXPECT_TRUE(Said(log, "the disk is full")) << (log.Lines().empty() ? "" : log.Lines()[0]);
        EXPECT_EQ(store.GetString("level", ""), "15") << "the save is there to play on";
        store.SetString("level", "16");
        EXPECT_THROW(store.Flush(), StoreError);
        EXPECT_TRUE(store.HasPendingWrites());

        FaultyDiskVfs::full = false; // room again
        EXPECT_NO_THROW(store.Flush());
    }
    SqlitePreferenceStore next(path);
    EXPECT_EQ(next.GetString("level", ""), "16");
}

TEST_F(SqliteStoreFaults, AFileWhosePrefsTableHasAnotherShapeIsMovedAsideAndTheStoreStarts) {
    qvtest::QuietLog log;
    const auto other = dir / "other.db";
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(other.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE prefs(name TEXT, data BLOB); INSERT INTO prefs VALUES('level', x'0f')", nullptr,
                               nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    SqlitePreferenceStore store(other);
    EXPECT_FALSE(store.HasKey("level"));
    store.SetInt("level", 1);
    EXPECT_NO_THROW(store.Flush());
    EXPECT_TRUE(Said(log, "another shape"));
    const auto kept = std::count_if(std::filesystem::directory_iterator(dir.Path()), {}, [](const auto& entry) {
        const std::string name = entry.path().filename().string();
        return name.starts_with("other.db.damaged-") && !name.ends_with("-wal") && !name.ends_with("-shm");
    });
    EXPECT_EQ(kept, 1) << "the other file is kept as it was";
}

} // namespace
