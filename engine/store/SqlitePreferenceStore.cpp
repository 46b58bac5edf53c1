#include "engine/store/SqlitePreferenceStore.h"

#include "engine/core/Log.h"
#include "engine/store/AsideCopy.h"
#include "engine/store/SqliteSalvage.h"

#include <sqlite3.h>
#include <sys/statvfs.h>

#include <cerrno>

#include <cstdint>
#include <limits>
#include <string_view>
#include <system_error>
#include <utility>

namespace engine {

namespace {

constexpr int kKindInt = 0;
constexpr int kKindString = 1;

// Durability choice: journal_mode=WAL, each commit synced to the disk at most WalSync::kSyncDelay
// after it, off the thread that flushes.
//
// SQLite's documentation of PRAGMA synchronous says that in WAL mode a commit is durable against an
// application crash with any synchronous setting (the WAL frames are in the operating system's
// cache once the commit returns), but that with NORMAL the WAL is synced only at checkpoints, so a
// committed transaction "might roll back following a power loss or system crash"; FULL syncs the
// WAL at every commit, inside the commit. The game flushes inside its frames (a level-up, a
// purchase), where waiting for the disk can stall a frame for tens of milliseconds on a busy disk.
// So the connection commits with NORMAL (durable against a killed process once Flush() returns)
// and a WalSync thread syncs the WAL shortly after the commits and runs the checkpoints (durable
// against a power loss a moment later, and before the store closes). Where the file cannot be put
// in WAL mode, FULL is kept.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs ("
    "key TEXT PRIMARY KEY NOT NULL, "
    "kind INTEGER NOT NULL, "
    "value)"; // no declared type: integers stay integers, texts stay texts

// SQLite's word that the file itself is broken, as opposed to a store that cannot be reached.
class DamagedFile : public StoreError {
public:
    using StoreError::StoreError;
};

// A disk with no room left: SQLite's own word for it, or an I/O error whose cause was ENOSPC (the
// shared-memory index of the log cannot grow, for one).
class DiskFull : public StoreError {
public:
    using StoreError::StoreError;
};

bool IsDamage(int code) {
    const int primary = code & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool IsReadOnly(int code) { return (code & 0xFF) == SQLITE_READONLY; }

bool FolderIsFull(const std::filesystem::path& folder) {
    struct statvfs room {};
    return statvfs(folder.empty() ? "." : folder.c_str(), &room) == 0 && room.f_bavail == 0;
}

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
    options_ = options;
    try {
        try {
            Connect(options);
            CheckIntact();
            LoadAll();
        } catch (const DiskFull& full) {
            // The log's index cannot grow on a full disk: the file is opened again without it
            // (exclusive locking keeps the index in memory), so that the game can be played and
            // every save tries again until there is room.
            Close();
            Log::Error("preference store " + pathText_ + ": the disk is full (" + full.what() +
                       "); the game starts without its write-ahead log, and saves once there is room on the disk");
            withoutLog_ = true;
            Connect(options);
            CheckIntact();
            LoadAll();
        }
    } catch (const DamagedFile& damage) {
        Close();
        Salvage(options, damage.what());
    }
}

void SqlitePreferenceStore::Connect(const Options& options) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(pathText_.c_str(), &db_, flags, options.vfs.empty() ? nullptr : options.vfs.c_str());
    if (rc != SQLITE_OK) Fail("cannot open the database", rc);
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, options.busyTimeoutMs);

    if (withoutLog_) Execute("PRAGMA locking_mode=EXCLUSIVE", "hold the file alone");

    bool wal = false;
    // The first statement reads the file header: a file that is not a database fails here.
    {
        Statement journal = Prepare(withoutLog_ ? "PRAGMA journal_mode" : "PRAGMA journal_mode=WAL", "set the journal mode");
        const int step = sqlite3_step(journal.get());
        if (step != SQLITE_ROW) Fail("cannot set the journal mode", step);
        const auto* mode = reinterpret_cast<const char*>(sqlite3_column_text(journal.get(), 0));
        wal = mode != nullptr && std::string_view(mode) == "wal";
        if (!wal && !withoutLog_) {
            Log::Warning("preference store " + pathText_ + ": journal mode is " +
                         (mode ? std::string(mode) : std::string("unknown")) + ", not WAL");
        }
    }
    // Read-only (a file or folder without write permission, a read-only mount): the game plays, and
    // says at once that nothing is saved until the store can be written.
    readOnly_ = sqlite3_db_readonly(db_, "main") == 1;
    if (readOnly_ && !saidReadOnly_)
        Log::Error("preference store " + pathText_ + ": the file cannot be written (it is read-only); the game plays on, "
                   "and saves once it can be written");
    saidReadOnly_ = readOnly_;
    // Without the sync thread (no log, or no writes) each commit syncs inside itself.
    const bool syncThread = wal && !withoutLog_ && !readOnly_;
    if (syncThread) {
        Execute("PRAGMA synchronous=NORMAL", "set synchronous=NORMAL");
        Execute("PRAGMA wal_autocheckpoint=0", "leave the checkpoints to the sync thread");
    } else {
        Execute("PRAGMA synchronous=FULL", "set synchronous=FULL");
    }
    if (!readOnly_) Execute(kSchema, "create the prefs table");
    CheckShape();

    begin_ = Prepare("BEGIN IMMEDIATE", "prepare BEGIN");
    commit_ = Prepare("COMMIT", "prepare COMMIT");
    rollback_ = Prepare("ROLLBACK", "prepare ROLLBACK");
    upsert_ = Prepare("INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                      "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                      "prepare the write statement");
    erase_ = Prepare("DELETE FROM prefs WHERE key = ?1", "prepare the delete statement");
    if (syncThread) walSync_ = std::make_unique<WalSync>(path_);
}

// A prefs table of another shape (left by another program, or an older form) cannot be read or
// written: the file is treated like a damaged one, moved aside with whatever it holds.
void SqlitePreferenceStore::CheckShape() {
    Statement columns = Prepare("SELECT name FROM pragma_table_info('prefs') ORDER BY cid", "read the shape of the prefs table");
    std::string names;
    for (int rc; (rc = sqlite3_step(columns.get())) != SQLITE_DONE;) {
        if (rc != SQLITE_ROW) Fail("cannot read the shape of the prefs table", rc);
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(columns.get(), 0));
        names += (names.empty() ? "" : ", ") + std::string(name ? name : "");
    }
    if (names != "key, kind, value")
        Throw("preference store " + pathText_ + ": the prefs table has another shape (" + Log::Excerpt(names) +
                  "; expected key, kind, value)",
              SQLITE_CORRUPT);
}

// Bad pages that a read of the table would not meet (an index, the free list) would fail a later
// flush for good; the file's own check finds them at open, while they can still be rescued.
void SqlitePreferenceStore::CheckIntact() {
    Statement check = Prepare("PRAGMA quick_check", "check the file");
    const int rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) Fail("cannot check the file", rc);
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (verdict == nullptr || std::string_view(verdict) != "ok")
        Throw("preference store " + pathText_ + ": the file is damaged: " + Log::Excerpt(verdict ? verdict : ""),
              SQLITE_CORRUPT);
}

void SqlitePreferenceStore::Salvage(const Options& options, const std::string& damage) {
    const SqliteSalvage::Result rescued = SqliteSalvage::MoveAsideAndRead(path_);
    Connect(options); // a new, empty file
    std::vector<SqliteRow> unusable;
    for (const SqliteRow& row : rescued.rows)
        if (!Take(row, /*flushed=*/false)) unusable.push_back(row);
    KeepAside(unusable);
    Flush();
    Log::Error(damage + "; it is kept as " + rescued.keptAs.string() + ", and the " + std::to_string(rescued.rows.size()) +
               " row(s) that could still be read are in a new file");
    for (const std::string& key : rescued.cutShort)
        Log::Error("preference store " + pathText_ + ": the file holds only part of the value of " + Log::Excerpt(key) +
                   "; that part is kept under its key");
}

void SqlitePreferenceStore::Close() noexcept {
    if (walSync_) {
        // The last commits are synced before the connection goes, and a failure is said.
        if (!walSync_->WaitUntilSynced())
            Log::Error("preference store " + pathText_ + ": the last saves may not be on the disk: " +
                       walSync_->TakeFailure().value_or("a sync failed"));
        walSync_.reset();
    }
    begin_.reset();
    commit_.reset();
    rollback_.reset();
    upsert_.reset();
    erase_.reset();
    tableUpserts_.clear();
    if (db_ != nullptr) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

void SqlitePreferenceStore::LoadAll() {
    Statement select = Prepare("SELECT key, kind, value FROM prefs", "prepare the load");
    std::vector<SqliteRow> unusable;
    for (;;) {
        const int rc = sqlite3_step(select.get());
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) Fail("cannot read the prefs table", rc);
        SqliteRow row = SqliteRow::From(select.get());
        if (!Take(row, /*flushed=*/true)) unusable.push_back(std::move(row));
    }
    KeepAside(unusable);
}

bool SqlitePreferenceStore::Take(const SqliteRow& row, bool flushed) {
    if (row.kind == kKindInt && row.isInteger && row.integer >= std::numeric_limits<std::int32_t>::min() &&
        row.integer <= std::numeric_limits<std::int32_t>::max()) {
        const auto value = static_cast<std::int32_t>(row.integer);
        if (flushed)
            AdoptFlushedInt(row.key, value);
        else
            SetInt(row.key, value);
        return true;
    }
    if (row.kind == kKindString) {
        if (flushed)
            AdoptFlushedString(row.key, row.text);
        else
            SetString(row.key, row.text);
        return true;
    }
    return false;
}

// Only after every row is in: a copy's name must not take one that a later row holds.
void SqlitePreferenceStore::KeepAside(const std::vector<SqliteRow>& unusable) {
    for (const SqliteRow& row : unusable) {
        const std::string keptAs = KeepAsideCopy(*this, row.key, row.text);
        Log::Warning("preference store " + pathText_ + ": the row " + Log::Excerpt(row.key) +
                     " has an unknown kind or an out-of-range value; its value is kept as " + Log::Excerpt(keptAs));
    }
}

void SqlitePreferenceStore::WritePending(const EntryMap& pending) {
    if (!HasPendingWrites()) return;
    // A connection opened read-only stays so: only a new one sees the file made writable.
    if (readOnly_) Reopen();
    if (readOnly_) Throw("preference store " + pathText_ + ": the file cannot be written (it is read-only)", SQLITE_READONLY);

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
        WriteTableRows();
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

// The names are checked by Table() (plain lower-case words), so they can stand in the statements.
void SqlitePreferenceStore::OpenTable(StoreTable& table) {
    PrepareTable(table);
    const auto& columns = table.Columns();
    std::string names = columns.front();
    for (std::size_t i = 1; i < columns.size(); ++i) names += ", " + columns[i];
    // A table left by an older game with other columns fails here, by name, rather than at a flush.
    const std::string selectText = "SELECT " + names + " FROM " + table.Name();
    Statement select = Prepare(selectText.c_str(), ("read the table " + table.Name()).c_str());
    for (;;) {
        const int rc = sqlite3_step(select.get());
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) Fail("cannot read the table " + table.Name(), rc);
        StoreTable::Row row(columns.size());
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), static_cast<int>(i)));
            if (text) row[i].assign(text, static_cast<std::size_t>(sqlite3_column_bytes(select.get(), static_cast<int>(i))));
        }
        if (!row.front().empty()) AdoptDurableRow(table, std::move(row));
    }
}

// Makes the table when absent and prepares its write; its upsert takes its place in the order of Tables().
void SqlitePreferenceStore::PrepareTable(StoreTable& table) {
    const auto& columns = table.Columns();
    std::string create = "CREATE TABLE IF NOT EXISTS " + table.Name() + " (" + columns.front() + " TEXT PRIMARY KEY NOT NULL";
    std::string names = columns.front();
    std::string places = "?1";
    std::string updates;
    for (std::size_t i = 1; i < columns.size(); ++i) {
        create += ", " + columns[i] + " TEXT NOT NULL";
        names += ", " + columns[i];
        places += ", ?" + std::to_string(i + 1);
        updates += (i > 1 ? ", " : "") + columns[i] + " = excluded." + columns[i];
    }
    create += ")";
    if (!readOnly_) Execute(create.c_str(), ("create the table " + table.Name()).c_str());
    std::string upsert = "INSERT INTO " + table.Name() + "(" + names + ") VALUES(" + places + ") ON CONFLICT(" +
                         columns.front() + ") DO " + (updates.empty() ? std::string("NOTHING") : "UPDATE SET " + updates);
    tableUpserts_.push_back(Prepare(upsert.c_str(), ("prepare the write of the table " + table.Name()).c_str()));
}

void SqlitePreferenceStore::WriteTableRows() {
    const auto& tables = Tables();
    for (std::size_t t = 0; t < tables.size(); ++t) {
        sqlite3_stmt* statement = tableUpserts_[t].get();
        for (const auto& [key, row] : PendingRows(*tables[t])) {
            for (std::size_t i = 0; i < row.size(); ++i)
                sqlite3_bind_text64(statement, static_cast<int>(i + 1), row[i].data(), row[i].size(), SQLITE_STATIC,
                                    SQLITE_UTF8);
            StepDone(statement, "cannot write a row of a table");
        }
    }
}

void SqlitePreferenceStore::WaitUntilDurable() {
    if (walSync_ && !walSync_->WaitUntilSynced())
        Throw("preference store " + pathText_ + ": the flushed writes may not be on the disk: " +
                  walSync_->TakeFailure().value_or("a sync failed"),
              SQLITE_IOERR);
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
    if (IsReadOnly(rc)) readOnly_ = true;
    Throw("preference store " + pathText_ + ": " + message, rc);
}

void SqlitePreferenceStore::Reopen() {
    Close();
    try {
        Connect(options_);
        for (const auto& table : Tables()) PrepareTable(*table);
    } catch (...) {
        Close();
        readOnly_ = true; // the next flush tries again
        throw;
    }
    if (!readOnly_) Log::Info("preference store " + pathText_ + ": the file can be written again");
}

void SqlitePreferenceStore::Execute(const char* sql, const char* what) {
    char* error = nullptr;
    const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        std::string message = std::string("cannot ") + what + ": " +
                              (error ? error : sqlite3_errstr(rc)) + " (SQLite code " +
                              std::to_string(rc) + ")";
        sqlite3_free(error);
        Throw("preference store " + pathText_ + ": " + message, rc);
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
    Throw("preference store " + pathText_ + ": " + what + ": " + message + " (SQLite code " + std::to_string(code) + ")",
          code);
}

void SqlitePreferenceStore::Fail(const std::string& what) const {
    Throw("preference store " + pathText_ + ": " + what, SQLITE_ERROR);
}

void SqlitePreferenceStore::Throw(std::string message, int code) const {
    if (IsDamage(code)) throw DamagedFile(pathText_, message);
    const bool ioError = (code & 0xFF) == SQLITE_IOERR;
    if ((code & 0xFF) == SQLITE_FULL ||
        (ioError && ((db_ != nullptr && sqlite3_system_errno(db_) == ENOSPC) || FolderIsFull(path_.parent_path()))))
        throw DiskFull(pathText_, message);
    throw StoreError(pathText_, message);
}

} // namespace engine
