// Tables beside the preferences: a staged row is a pending write of the store, durable only with
// the next flush and then together with the preferences of that flush.

#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/SqlitePreferenceStore.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> kColumns{"id", "what", "state"};

TEST(StoreTableTest, AStagedRowIsReadAtOnceAndSurvivesARestartOnlyWithTheFlushThatCarriesThePreferences) {
    qvtest::TempDir dir;
    const auto file = dir.Path() / "prefs.db";
    {
        engine::SqlitePreferenceStore store(file);
        engine::StoreTable& table = store.Table("ledger", kColumns);
        table.Stage({"T1", "gold", "confirmed"});
        store.SetInt("gold", 5);
        ASSERT_NE(table.Find("T1"), nullptr);
        EXPECT_EQ(table.FindDurable("T1"), nullptr);
        EXPECT_EQ(store.PendingWriteCount(), 2u);
    } // closed without a flush: as a crash, both are lost
    {
        engine::SqlitePreferenceStore store(file);
        engine::StoreTable& table = store.Table("ledger", kColumns);
        EXPECT_TRUE(table.Rows().empty());
        EXPECT_FALSE(store.HasKey("gold"));
        table.Stage({"T1", "gold", "confirmed"});
        table.Stage({"T2", "cash", "pending"});
        store.SetInt("gold", 5);
        store.Flush();
        table.Stage({"T1", "gold", "granted"}); // a later change, never flushed
        EXPECT_EQ((*table.Find("T1"))[2], "granted");
    }
    engine::SqlitePreferenceStore store(file);
    engine::StoreTable& table = store.Table("ledger", kColumns);
    ASSERT_EQ(table.Rows().size(), 2u);
    EXPECT_EQ(*table.Rows()[0], (engine::StoreTable::Row{"T1", "gold", "confirmed"}));
    EXPECT_EQ(*table.Rows()[1], (engine::StoreTable::Row{"T2", "cash", "pending"}));
    EXPECT_EQ(store.GetInt("gold", 0), 5);
    EXPECT_EQ(&store.Table("ledger", kColumns), &table) << "opened once";
}

TEST(StoreTableTest, AFailedFlushKeepsTheRowPendingAndACrashDropsIt) {
    engine::MemoryPreferenceStore store;
    engine::StoreTable& table = store.Table("ledger", kColumns);
    table.Stage({"T1", "gold", "confirmed"});
    store.SetFailFlushes(true);
    EXPECT_THROW(store.Flush(), engine::StoreError);
    EXPECT_EQ(table.PendingCount(), 1u);
    store.SetFailFlushes(false);
    store.Flush();
    ASSERT_NE(table.FindDurable("T1"), nullptr);
    table.Stage({"T1", "gold", "granted"});
    store.DiscardUnflushed();
    EXPECT_EQ((*table.Find("T1"))[2], "confirmed");
}

TEST(StoreTableTest, NamesAndRowsAreChecked) {
    engine::MemoryPreferenceStore store;
    for (const char* bad : {"", "prefs", "Ledger", "1st", "a;drop", "sqlite_master"})
        EXPECT_THROW(store.Table(bad, kColumns), std::invalid_argument) << bad;
    EXPECT_THROW(store.Table("ledger", {"id", "x y"}), std::invalid_argument);
    engine::StoreTable& table = store.Table("ledger", kColumns);
    EXPECT_THROW(store.Table("ledger", {"id"}), std::invalid_argument);
    EXPECT_THROW(table.Stage({"T1", "gold"}), std::invalid_argument);
    EXPECT_THROW(table.Stage({"", "gold", "x"}), std::invalid_argument);
}

TEST(StoreTableTest, ATableOfTheFileWithOtherColumnsIsAStoreError) {
    qvtest::TempDir dir;
    const auto file = dir.Path() / "prefs.db";
    { engine::SqlitePreferenceStore store(file); }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE ledger(id TEXT PRIMARY KEY, other TEXT)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    engine::SqlitePreferenceStore store(file);
    EXPECT_THROW(store.Table("ledger", kColumns), engine::StoreError);
}

} // namespace
