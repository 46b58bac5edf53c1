// What only the SQLite store does: the file, its errors, and one transaction per flush.

#include "tests/engine/store/StoreBackends.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using engine::SqlitePreferenceStore;
using engine::StoreError;
using ::testing::HasSubstr;

// A plain connection to the file, to look at it from outside the store.
class RawDb {
public:
    explicit RawDb(const std::filesystem::path& path) {
        EXPECT_EQ(sqlite3_open(path.c_str(), &db_), SQLITE_OK) << path;
    }
    ~RawDb() { sqlite3_close(db_); }

    void Exec(const std::string& sql) {
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
            << sql << ": " << (error ? error : "");
        sqlite3_free(error);
    }
    std::string Text(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sql;
        std::string result;
        if (statement != nullptr && sqlite3_step(statement) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            result = text ? text : "";
        }
        sqlite3_finalize(statement);
        return result;
    }
    int Count(const std::string& where = "1") {
        return std::stoi(Text("SELECT count(*) FROM prefs WHERE " + where));
    }

private:
    sqlite3* db_ = nullptr;
};

TEST(SqlitePreferenceStore, CreatesTheFileAndItsParentFolders) {
    qvtest::TempDir dir;
    const auto path = dir / "a" / "b c" / "prefs.db";
    {
        SqlitePreferenceStore store(path);
        EXPECT_EQ(store.Path(), path);
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
}

TEST(SqlitePreferenceStore, ReopeningTheFileSeesFlushedValues) {
    qvtest::TempDir dir;
    const auto path = dir / "prefs.db";
    {
        SqlitePreferenceStore store(path);
        store.SetString("globalData", R"({"1":2})");
        store.SetInt("SessionCount", 4);
        store.Flush();
    }
    SqlitePreferenceStore reopened(path);
    EXPECT_EQ(reopened.GetString("globalData", ""), R"({"1":2})");
    EXPECT_EQ(reopened.GetInt("SessionCount", 1), 4);
    EXPECT_FALSE(reopened.HasPendingWrites());
}

TEST(SqlitePreferenceStore, TheDestructorDoesNotFlushAndSaysSo) {
    qvtest::QuietLog log;
    qvtest::TempDir dir;
    const auto path = dir / "prefs.db";
    {
        SqlitePreferenceStore store(path);
        store.SetInt("flushed", 1);
        store.Flush();
        store.SetInt("unflushed", 2);
        EXPECT_EQ(store.PendingWriteCount(), 1u);
    }
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_THAT(log.Lines().back(), HasSubstr("1 unflushed change"));
    SqlitePreferenceStore reopened(path);
    EXPECT_TRUE(reopened.HasKey("flushed"));
    EXPECT_FALSE(reopened.HasKey("unflushed"));
}

TEST(SqlitePreferenceStore, FlushedRowsAreInTheFileInWalMode) {
    qvtest::TempDir dir;
    const auto path = dir / "prefs.db";
    SqlitePreferenceStore store(path);
    store.SetInt("n", -12);
    store.SetString("s", "text");
    store.Flush();

    RawDb raw(path);
    EXPECT_EQ(raw.Text("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(raw.Text("SELECT value FROM prefs WHERE key = 'n' AND kind = 0"), "-12");
    EXPECT_EQ(raw.Text("SELECT typeof(value) FROM prefs WHERE key = 'n'"), "integer");
    EXPECT_EQ(raw.Text("SELECT value FROM prefs WHERE key = 's' AND kind = 1"), "text");
    EXPECT_EQ(raw.Text("SELECT typeof(value) FROM prefs WHERE key = 's'"), "text");

    store.DeleteKey("n");
    store.SetInt("pending", 1);
    EXPECT_EQ(raw.Count(), 2) << "nothing reaches the file before a flush";
    store.Flush();
    EXPECT_EQ(raw.Count(), 2);
    EXPECT_EQ(raw.Count("key = 'n'"), 0);
    EXPECT_EQ(raw.Count("key = 'pending'"), 1);
}

// A flush leaves its rows in the write-ahead log; the store's own thread copies the log into the
// database file every so many flushes, so the file alone holds them then, and not before.
TEST(SqlitePreferenceStore, TheSyncThreadCopiesTheLogIntoTheDatabaseFile) {
    qvtest::TempDir dir;
    const auto path = dir / "prefs.db";
    // What a copy of the database file alone, without its log, holds under key.
    auto fileAloneHolds = [&](const char* key) {
        const auto copy = dir / "alone" / "prefs.db";
        std::filesystem::create_directories(copy.parent_path());
        std::filesystem::copy_file(path, copy, std::filesystem::copy_options::overwrite_existing);
        RawDb raw(copy);
        const bool held = raw.Text("SELECT count(*) FROM sqlite_master WHERE name = 'prefs'") == "1" &&
                          raw.Count(std::string("key = '") + key + "'") == 1;
        std::filesystem::remove_all(copy.parent_path());
        return held;
    };
    SqlitePreferenceStore store(path);
    store.SetInt("first", 1);
    store.Flush();
    store.WaitUntilDurable();
    EXPECT_FALSE(fileAloneHolds("first")) << "the flush itself copies nothing";
    for (int i = 1; i < static_cast<int>(engine::WalSync::kCommitsPerCheckpoint); ++i) {
        store.SetInt("count", i);
        store.Flush();
    }
    store.WaitUntilDurable();
    EXPECT_TRUE(fileAloneHolds("first"));
    EXPECT_TRUE(fileAloneHolds("count"));
}

TEST(SqlitePreferenceStore, AFlushIsOneTransactionAllOrNothing) {
    qvtest::TempDir dir;
    const auto path = dir / "prefs.db";
    SqlitePreferenceStore store(path);
    store.SetString("before", "kept");
    store.Flush();

    // A trigger makes the 6th row written in a transaction fail, after 4 new rows went in.
    RawDb raw(path);
    raw.Exec("CREATE TRIGGER poison BEFORE INSERT ON prefs WHEN (SELECT count(*) FROM prefs) >= 5 "
             "BEGIN SELECT RAISE(ABORT, 'poisoned row'); END");

    for (int i = 0; i < 40; ++i) store.SetInt("batch" + std::to_string(i), i);
    store.SetString("before", "changed");
    try {
        store.Flush();
        FAIL() << "the flush should have failed";
    } catch (const StoreError& e) {
        EXPECT_THAT(e.what(), HasSubstr("poisoned row"));
        EXPECT_THAT(e.what(), HasSubstr(path.string()));
        EXPECT_EQ(e.Path(), path.string());
    }
    // Nothing of the failed flush is in the file; all of it is still pending in the store.
    EXPECT_EQ(raw.Count(), 1);
    EXPECT_EQ(raw.Text("SELECT value FROM prefs WHERE key = 'before'"), "kept");
    EXPECT_EQ(store.PendingWriteCount(), 41u);
    EXPECT_EQ(store.GetString("before", ""), "changed");
    {
        SqlitePreferenceStore other(dir / "other.db"); // unrelated: the failure is not global
        other.SetInt("x", 1);
        other.Flush();
    }

    raw.Exec("DROP TRIGGER poison");
    store.Flush();
    EXPECT_EQ(raw.Count(), 41);
    EXPECT_EQ(raw.Text("SELECT value FROM prefs WHERE key = 'before'"), "changed");
    EXPECT_FALSE(store.HasPendingWrites());
}

TEST(SqlitePreferenceStore, AFileThatIsNotADatabaseIsKeptAsideAndTheStoreStartsEmptySayingWhy) {
    qvtest::QuietLog log;
    qvtest::TempDir dir;
    const auto path = dir / "notes.db";
    std::string text;
    for (int i = 0; i < 100; ++i) text += "this is a text file, not an SQLite database\n";
    dir.Write("notes.db", text);

    SqlitePreferenceStore store(path);
    EXPECT_FALSE(store.HasKey("anything"));
    store.SetInt("a", 1);
    store.Flush();

    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_THAT(log.Lines()[0], HasSubstr(path.string()));
    EXPECT_THAT(log.Lines()[0], HasSubstr("not a database"));
    EXPECT_THAT(log.Lines()[0], HasSubstr(".damaged-"));
    std::vector<std::filesystem::path> kept;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        if (entry.path().filename().string().starts_with("notes.db.damaged-")) kept.push_back(entry.path());
    ASSERT_EQ(kept.size(), 1u);
    std::ifstream in(kept[0]);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), text) << "the damaged file is kept as it was";
}

TEST(SqlitePreferenceStore, APathThatCannotBeOpenedReportsIt) {
    qvtest::TempDir dir;
    // A folder where the file should be.
    const auto folder = dir / "prefs.db";
    std::filesystem::create_directories(folder);
    try {
        SqlitePreferenceStore store(folder);
        FAIL() << "opening a folder should fail";
    } catch (const StoreError& e) {
        EXPECT_THAT(e.what(), HasSubstr(folder.string()));
        EXPECT_THAT(e.what(), HasSubstr("unable to open"));
    }
    // A parent that is a file: the folder cannot be created.
    const auto file = dir / "plain";
    std::ofstream(file) << "x";
    const auto below = file / "sub" / "prefs.db";
    try {
        SqlitePreferenceStore store(below);
        FAIL() << "creating a folder below a file should fail";
    } catch (const StoreError& e) {
        EXPECT_THAT(e.what(), HasSubstr(below.string()));
        EXPECT_THAT(e.what(), HasSubstr("cannot create the folder"));
    }
    EXPECT_THROW(SqlitePreferenceStore(std::filesystem::path{}), StoreError);
}

TEST(SqlitePreferenceStore, RowsItDoesNotUnderstandReadAsAbsentAndTheirValuesAreKeptAside) {
    qvtest::QuietLog log;
    qvtest::TempDir dir;
    const auto path = dir / "prefs.db";
    { SqlitePreferenceStore create(path); }
    {
        RawDb raw(path);
        raw.Exec("INSERT INTO prefs VALUES ('good', 0, 5), ('odd kind', 7, '{\"1\": 250}'), "
                 "('too big', 0, 4294967296), ('not int', 0, 'text'), ('odd kind.corrupt', 1, 'older damage')");
    }
    {
        SqlitePreferenceStore store(path);
        EXPECT_EQ(store.GetInt("good", 0), 5);
        EXPECT_FALSE(store.HasKey("odd kind"));
        EXPECT_FALSE(store.HasKey("too big"));
        EXPECT_FALSE(store.HasKey("not int"));
        EXPECT_EQ(store.GetString("odd kind.corrupt.2", ""), "{\"1\": 250}") << "the older copy is not overwritten";
        EXPECT_EQ(store.GetString("odd kind.corrupt", ""), "older damage");
        EXPECT_EQ(store.GetString("too big.corrupt", ""), "4294967296");
        EXPECT_EQ(store.GetString("not int.corrupt", ""), "text");
        EXPECT_EQ(log.Lines().size(), 3u);
        store.SetString("odd kind", "a fresh value");
        store.Flush();
    }
    SqlitePreferenceStore reopened(path);
    EXPECT_EQ(reopened.GetString("odd kind", ""), "a fresh value");
    EXPECT_EQ(reopened.GetString("odd kind.corrupt.2", ""), "{\"1\": 250}");
}

TEST(SqlitePreferenceStore, ALockedFileFailsTheFlushWithSqlitesMessage) {
    qvtest::QuietLog log;
    qvtest::SqliteBackend backend;
    backend.store->SetInt("a", 1);
    backend.BreakFlushes();
    try {
        backend.store->Flush();
        FAIL() << "the flush should have failed";
    } catch (const StoreError& e) {
        EXPECT_THAT(e.what(), HasSubstr("locked"));
        EXPECT_THAT(e.what(), HasSubstr(backend.path.string()));
    }
    backend.RepairFlushes();
    backend.store->Flush();
    EXPECT_FALSE(backend.store->HasPendingWrites());
}

} // namespace
