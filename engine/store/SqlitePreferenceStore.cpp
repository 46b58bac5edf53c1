#include "engine/store/SqlitePreferenceStore.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <cstdint>
#include <limits>
#include <string_view>
#include <system_error>
#include <utility>

namespace engine {

namespace {

constexpr int kKindInt = 0;
constexpr int kKindString = 1;

// Durability choice: journal_mode=WAL, each commit synced to the disk right after it, off the
// thread that flushes.
//
// SQLite's documentation of PRAGMA synchronous says that in WAL mode a commit is durable against an
// application crash with any synchronous setting (the WAL frames are in the operating system's
// cache once the commit returns), but that with NORMAL the WAL is synced only at checkpoints, so a
// committed transaction "might roll back following a power loss or system crash"; FULL syncs the
// WAL at every commit, inside the commit. The game flushes inside its frames (a level-up, a
// purchase), where waiting for the disk can stall a frame for tens of milliseconds on a busy disk.
// So the connection commits with NORMAL (durable against a killed process once Flush() returns)
// and a WalSync thread syncs the WAL after every commit and runs the checkpoints (durable against
// a power loss a moment later, and before the store closes). Where the file cannot be put in WAL
// mode, FULL is kept.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs ("
    "key TEXT PRIMARY KEY NOT NULL, "
    "kind INTEGER NOT NULL, "
    "value)"; // no declared type: integers stay integers, texts stay texts

} // namespace

void SqlitePreferenceStore::StatementDeleter::operator()(sqlite3_stmt* statement) const noexcept {
    sqlite3_finalize(statement);
}

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path path)
    : SqlitePreferenceStore(std::move(path), Options{}) {}

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path path, Options options)
    : path_(std::move(path)), pathText_(path_.string()) {
    try {
        Open(options);
    } catch (...) {
        Close();
        throw;
    }
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    if (HasPendingWrites()) {
        Log::Warning("preference store " + pathText_ + ": closed with " +
                     std::to_string(PendingWriteCount()) +
                     " unflushed change(s); they are dropped (only Flush() persists)");
    }
    Close();
}

void SqlitePreferenceStore::Open(const Options& options) {
    if (pathText_.empty()) Fail(std::string("empty database path"));

    const std::filesystem::path parent = path_.parent_path();
    if (!parent.empty()) {
        std::error_code error;
        std::filesystem::create_directories(parent, error);
        if (error) Fail("cannot create the folder " + parent.string() + ": " + error.message());
    }

    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(pathText_.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) Fail("cannot open the database", rc);
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, options.busyTimeoutMs);

    bool wal = false;
    // The first statement reads the file header: a file that is not a database fails here.
    {
        Statement journal = Prepare("PRAGMA journal_mode=WAL", "set the journal mode");
        const int step = sqlite3_step(journal.get());
        if (step != SQLITE_ROW) Fail("cannot set the journal mode", step);
        const auto* mode = reinterpret_cast<const char*>(sqlite3_column_text(journal.get(), 0));
        wal = mode != nullptr && std::string_view(mode) == "wal";
        if (!wal) {
            Log::Warning("preference store " + pathText_ + ": journal mode is " +
                         (mode ? std::string(mode) : std::string("unknown")) + ", not WAL");
        }
    }
    if (wal) {
        Execute("PRAGMA synchronous=NORMAL", "set synchronous=NORMAL");
        Execute("PRAGMA wal_autocheckpoint=0", "leave the checkpoints to the sync thread");
    } else {
        Execute("PRAGMA synchronous=FULL", "set synchronous=FULL");
    }
    Execute(kSchema, "create the prefs table");

    begin_ = Prepare("BEGIN IMMEDIATE", "prepare BEGIN");
    commit_ = Prepare("COMMIT", "prepare COMMIT");
    rollback_ = Prepare("ROLLBACK", "prepare ROLLBACK");
    upsert_ = Prepare("INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                      "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                      "prepare the write statement");
    erase_ = Prepare("DELETE FROM prefs WHERE key = ?1", "prepare the delete statement");

    LoadAll();
    if (wal) walSync_ = std::make_unique<WalSync>(path_);
}

void SqlitePreferenceStore::Close() noexcept {
    walSync_.reset(); // syncs the last commits, before the connection goes
    begin_.reset();
    commit_.reset();
    rollback_.reset();
    upsert_.reset();
    erase_.reset();
    if (db_ != nullptr) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

void SqlitePreferenceStore::LoadAll() {
    Statement select = Prepare("SELECT key, kind, value FROM prefs", "prepare the load");
    for (;;) {
        const int rc = sqlite3_step(select.get());
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) Fail("cannot read the prefs table", rc);

        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        const std::string_view key(keyText ? keyText : "",
                                   static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 0)));
        const int kind = sqlite3_column_int(select.get(), 1);
        if (kind == kKindInt && sqlite3_column_type(select.get(), 2) == SQLITE_INTEGER) {
            const sqlite3_int64 value = sqlite3_column_int64(select.get(), 2);
            if (value >= std::numeric_limits<std::int32_t>::min() &&
                value <= std::numeric_limits<std::int32_t>::max()) {
                AdoptFlushedInt(key, static_cast<std::int32_t>(value));
                continue;
            }
        } else if (kind == kKindString) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 2));
            const auto size = static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 2));
            AdoptFlushedString(key, std::string_view(text ? text : "", text ? size : 0));
            continue;
        }
        Log::Warning("preference store " + pathText_ + ": skipped the row '" + std::string(key) +
                     "' with an unknown kind or an out-of-range value");
    }
}

void SqlitePreferenceStore::WritePending(const EntryMap& pending) {
    if (!HasPendingWrites()) return;

    StepDone(begin_.get(), "cannot begin the flush transaction");
    try {
        for (const auto& [key, entry] : pending) {
            if (!entry.pending) continue;
            sqlite3_stmt* statement = entry.kind == EntryKind::Deleted ? erase_.get() : upsert_.get();
            sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
            if (entry.kind == EntryKind::Int) {
                sqlite3_bind_int(statement, 2, kKindInt);
                sqlite3_bind_int(statement, 3, entry.intValue);
            } else if (entry.kind == EntryKind::String) {
                sqlite3_bind_int(statement, 2, kKindString);
                sqlite3_bind_text64(statement, 3, entry.text.data(), entry.text.size(), SQLITE_STATIC,
                                    SQLITE_UTF8);
            }
            StepDone(statement, entry.kind == EntryKind::Deleted ? "cannot delete a key"
                                                                  : "cannot write a key");
        }
        StepDone(commit_.get(), "cannot commit the flush transaction");
    } catch (...) {
        // All or nothing: undo the part of the transaction already written. (Some errors roll the
        // transaction back by themselves; then the connection is in autocommit mode again.)
        if (sqlite3_get_autocommit(db_) == 0) {
            sqlite3_step(rollback_.get());
            sqlite3_reset(rollback_.get());
        }
        throw;
    }
    if (walSync_) {
        walSync_->RequestSync();
        if (auto failure = walSync_->TakeFailure()) Log::Error("preference store " + pathText_ + ": " + *failure);
    }
}

void SqlitePreferenceStore::WaitUntilDurable() {
    if (walSync_) walSync_->WaitUntilSynced();
}

void SqlitePreferenceStore::StepDone(sqlite3_stmt* statement, const char* what) {
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_DONE) {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        return;
    }
    // Take the message before reset, which may replace it.
    std::string message = std::string(what) + ": " + sqlite3_errmsg(db_) + " (SQLite code " +
                          std::to_string(rc) + ")";
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    Fail(message);
}

void SqlitePreferenceStore::Execute(const char* sql, const char* what) {
    char* error = nullptr;
    const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        std::string message = std::string("cannot ") + what + ": " +
                              (error ? error : sqlite3_errstr(rc)) + " (SQLite code " +
                              std::to_string(rc) + ")";
        sqlite3_free(error);
        Fail(message);
    }
}

SqlitePreferenceStore::Statement SqlitePreferenceStore::Prepare(const char* sql, const char* what) {
    sqlite3_stmt* statement = nullptr;
    const int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(statement);
        Fail(std::string("cannot ") + what, rc);
    }
    return Statement(statement);
}

void SqlitePreferenceStore::Fail(const std::string& what, int code) const {
    const char* message = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    Fail(what + ": " + message + " (SQLite code " + std::to_string(code) + ")");
}

void SqlitePreferenceStore::Fail(const std::string& what) const {
    throw StoreError(pathText_, "preference store " + pathText_ + ": " + what);
}

} // namespace engine
