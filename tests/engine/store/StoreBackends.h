#pragma once

// The two preference store implementations behind one test face, so that the store's semantics
// are checked against both (typed tests).

#include "engine/core/Log.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/SqlitePreferenceStore.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qvtest {

// Keeps the engine log out of standard error for the life of a test (the SQLite store warns when
// it is closed with pending writes, which the restart tests do on purpose).
class QuietLog {
public:
    QuietLog()
        : previous_(engine::Log::SetSink([this](engine::LogLevel, std::string_view text) {
              lines_.emplace_back(text);
          })) {}
    ~QuietLog() { engine::Log::SetSink(previous_); }
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
    engine::Log::Sink previous_;
};

struct MemoryBackend {
    std::unique_ptr<engine::MemoryPreferenceStore> store =
        std::make_unique<engine::MemoryPreferenceStore>();

    engine::PreferenceStore& Store() { return *store; }
    // An empty store.
    void Fresh() { store = std::make_unique<engine::MemoryPreferenceStore>(); }
    // A crash and restart: what no flush made durable is gone.
    void Restart() { store->DiscardUnflushed(); }
    void BreakFlushes() { store->SetFailFlushes(true); }
    void RepairFlushes() { store->SetFailFlushes(false); }
};

struct SqliteBackend {
    TempDir dir;
    std::filesystem::path path = dir / "prefs" / "store.db";
    std::unique_ptr<engine::SqlitePreferenceStore> store = Open();
    sqlite3* blocker = nullptr;

    ~SqliteBackend() {
        store.reset();
        RepairFlushes();
    }

    std::unique_ptr<engine::SqlitePreferenceStore> Open() {
        engine::SqlitePreferenceStore::Options options;
        options.busyTimeoutMs = 20;
        return std::make_unique<engine::SqlitePreferenceStore>(path, options);
    }

    engine::PreferenceStore& Store() { return *store; }
    // An empty store: the database file is removed and created anew.
    void Fresh() {
        store.reset();
        std::filesystem::remove_all(path.parent_path());
        store = Open();
    }
    // Closing without a flush drops the pending writes, as a crash would; then open the file anew.
    void Restart() {
        store.reset();
        store = Open();
    }
    // Another connection takes the database's write lock, so the store's flush times out (BUSY).
    void BreakFlushes() {
        ASSERT_EQ(blocker, nullptr);
        ASSERT_EQ(sqlite3_open(path.c_str(), &blocker), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(blocker, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    void RepairFlushes() {
        if (blocker == nullptr) return;
        sqlite3_exec(blocker, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(blocker);
        blocker = nullptr;
    }
};

} // namespace qvtest
