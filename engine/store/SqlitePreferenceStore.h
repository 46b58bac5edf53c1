#pragma once

#include "engine/store/BufferedPreferenceStore.h"
#include "engine/store/SqliteRow.h"
#include "engine/store/WalSync.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The preference store in an SQLite database file.
//
// - The file holds one table, prefs(key TEXT PRIMARY KEY, kind INTEGER, value): kind 0 is a 32-bit
//   integer, kind 1 a text. It is created (with its parent folders) when absent.
// - The journal is in WAL mode. A flush that returned is durable against a killed process; a
//   thread of the store's own syncs it to the disk within WalSync::kSyncDelay, so that it is
//   durable against a power loss too a moment later, and always before the store is destroyed
//   (see the .cpp for why). A flush never waits for the disk.
// - A file SQLite finds damaged at open (truncated, bad pages, not a database, a prefs table of
//   another shape) does not stop the open: it is moved aside under a dated name (SqliteSalvage), the rows SQLite can still read are
//   written into a new file, and an error line says so.
// - A row the store cannot use (an unknown kind, an integer out of range, a text where an integer
//   belongs) is not lost: its text is kept under "<key>.corrupt" (KeepAsideCopy) and the key reads
//   as absent.
// - Every row is read into memory at open. Reads are served from memory; writes and deletes are
//   kept in memory as pending changes until Flush(), which writes them all in ONE transaction with
//   reused prepared statements. A flush that fails rolls the transaction back, throws StoreError
//   and keeps the pending changes.
// - A table opened with Table() is a table of the same file, its columns all text; its staged rows
//   are written by the same transaction as the preferences.
// - A file that cannot be written (read-only) opens, and says so at once; each flush then opens the
//   file again first, so that a store made writable during play takes the pending writes. A full
//   disk at the open opens the file without its write-ahead log's shared index (exclusive locking),
//   and says the disk is full; flushes fail and keep their writes until there is room.
// - The destructor does NOT flush: only an explicit Flush() persists. Pending changes still there
//   at destruction are dropped (and a warning is logged), exactly as a crash would drop them.
// - One store per file and process; main thread only.
class SqlitePreferenceStore final : public BufferedPreferenceStore {
public:
    struct Options {
        // How long a flush or the open waits for a lock held by another connection to the file
        // before it fails with SQLITE_BUSY.
        int busyTimeoutMs = 2000;
        // The SQLite VFS by name; empty for the default one.
        std::string vfs;
    };

    // Opens or creates the database at path, rescuing a damaged one. Throws StoreError (naming the
    // path and SQLite's message) when the folder or file cannot be created or opened, or a damaged
    // file cannot be moved aside.
    explicit SqlitePreferenceStore(std::filesystem::path path);
    SqlitePreferenceStore(std::filesystem::path path, Options options);
    ~SqlitePreferenceStore() override;

    const std::filesystem::path& Path() const noexcept { return path_; }
    // Waits until every flush so far is on the disk, durable against a power loss. Throws
    // StoreError when a sync of the log failed since the last wait.
    void WaitUntilDurable();

private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const noexcept;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    void WritePending(const EntryMap& pending) override;
    void OpenTable(StoreTable& table) override;
    void WriteTableRows();

    void Open(const Options& options);
    void Connect(const Options& options);
    void CheckShape();
    // A new connection in place of one that could not write, before a flush tries again.
    void Reopen();
    void PrepareTable(StoreTable& table);
    void CheckIntact();
    void Salvage(const Options& options, const std::string& damage);
    void Close() noexcept;
    void Execute(const char* sql, const char* what);
    Statement Prepare(const char* sql, const char* what);
    void LoadAll();
    // Takes a row into the store, as flushed or as a pending write; false when it cannot be used.
    bool Take(const SqliteRow& row, bool flushed);
    void KeepAside(const std::vector<SqliteRow>& unusable);
    void StepDone(sqlite3_stmt* statement, const char* what);
    [[noreturn]] void Fail(const std::string& what, int code) const;
    [[noreturn]] void Fail(const std::string& what) const;
    [[noreturn]] void Throw(std::string message, int code) const;

    std::filesystem::path path_;
    std::string pathText_;
    sqlite3* db_ = nullptr;
    Statement begin_;
    Statement commit_;
    Statement rollback_;
    Statement upsert_;
    Statement erase_;
    // One upsert per opened table, in the order of Tables().
    std::vector<Statement> tableUpserts_;
    std::unique_ptr<WalSync> walSync_;
    Options options_;
    bool withoutLog_ = false; // a full disk at the open: exclusive locking, the log's index in memory
    bool readOnly_ = false;   // the connection cannot write (opened so, or a write refused so)
    bool saidReadOnly_ = false;
};

} // namespace engine
