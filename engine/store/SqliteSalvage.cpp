#include "engine/store/SqliteSalvage.h"

#include "engine/store/PreferenceStore.h"
#include "engine/store/SqlitePages.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <system_error>

namespace engine {

namespace {

// How far rowids are tried one by one when the table cannot even say its highest one.
constexpr sqlite3_int64 kRowidsToTry = 1 << 16;

class ReadOnlyDb {
public:
    explicit ReadOnlyDb(const std::filesystem::path& file) {
        if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            sqlite3_close_v2(db_);
            db_ = nullptr;
            return;
        }
        // A truncated file claims more pages than it has; with this SQLite reads what is there.
        sqlite3_exec(db_, "PRAGMA writable_schema=ON", nullptr, nullptr, nullptr);
    }
    ~ReadOnlyDb() { sqlite3_close_v2(db_); }
    ReadOnlyDb(const ReadOnlyDb&) = delete;
    ReadOnlyDb& operator=(const ReadOnlyDb&) = delete;

    sqlite3_stmt* Prepare(const char* sql) const {
        sqlite3_stmt* statement = nullptr;
        if (db_ == nullptr || sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) != SQLITE_OK) {
            sqlite3_finalize(statement);
            return nullptr;
        }
        return statement;
    }

private:
    sqlite3* db_ = nullptr;
};

struct Finalize {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

void Move(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    if (error) throw StoreError(from.string(), "preference store " + from.string() + ": cannot move the damaged file to " +
                                                    to.string() + ": " + error.message());
}

std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

} // namespace

std::filesystem::path SqliteSalvage::AsideName(const std::filesystem::path& file) {
    const std::string base = file.string() + ".damaged-" + UtcStamp();
    std::filesystem::path name = base;
    for (int number = 2; std::filesystem::exists(name); ++number) name = base + "." + std::to_string(number);
    return name;
}

SqliteSalvage::Result SqliteSalvage::MoveAsideAndRead(const std::filesystem::path& file) {
    Result result;
    result.keptAs = AsideName(file);
    Move(file, result.keptAs);
    // The log goes with its file: left behind, it would be replayed into the new one.
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::filesystem::path companion = file.string() + suffix;
        if (std::filesystem::exists(companion)) Move(companion, result.keptAs.string() + suffix);
    }
    result.rows = ReadRows(result.keptAs, result.cutShort);
    return result;
}

std::vector<SqliteRow> SqliteSalvage::ReadRows(const std::filesystem::path& copy, std::vector<std::string>& cutShort) {
    const ReadOnlyDb db(copy);
    std::map<std::string, SqliteRow> found;

    // A walk of the whole table reads everything when the damage lies elsewhere.
    bool complete = false;
    bool shaped = false; // the table has the store's columns: its cells are rows of the store
    if (Statement scan{db.Prepare("SELECT key, kind, value FROM prefs")}) {
        shaped = true;
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(scan.get())) == SQLITE_ROW) {
            SqliteRow row = SqliteRow::From(scan.get());
            found.insert_or_assign(row.key, std::move(row));
        }
        complete = rc == SQLITE_DONE;
    }
    const auto rows = [&found] {
        std::vector<SqliteRow> list;
        for (auto& [key, row] : found) list.push_back(std::move(row));
        return list;
    };
    if (complete || !shaped) return rows();

    // Else each row is looked up by its rowid, which reaches the rows on the pages that are intact.
    sqlite3_int64 highest = kRowidsToTry;
    if (Statement top{db.Prepare("SELECT max(rowid) FROM prefs")}; top && sqlite3_step(top.get()) == SQLITE_ROW)
        highest = sqlite3_column_int64(top.get(), 0);
    if (Statement byRowid{db.Prepare("SELECT key, kind, value FROM prefs WHERE rowid = ?1")}) {
        for (sqlite3_int64 rowid = 1; rowid <= highest; ++rowid) {
            sqlite3_bind_int64(byRowid.get(), 1, rowid);
            if (sqlite3_step(byRowid.get()) == SQLITE_ROW) {
                SqliteRow row = SqliteRow::From(byRowid.get());
                found.insert_or_assign(row.key, std::move(row));
            }
            sqlite3_reset(byRowid.get());
        }
    }

    // SQLite gives up a row whose overflow pages it cannot follow to the end. Read from the pages,
    // the row comes back whole when the file still has them all, and otherwise cut short under
    // its key, so that its owner sees a value it cannot read (and says so) rather than none.
    std::uint32_t root = 2; // the first table made in a new file
    if (Statement schema{db.Prepare("SELECT rootpage FROM sqlite_master WHERE type = 'table' AND name = 'prefs'")};
        schema && sqlite3_step(schema.get()) == SQLITE_ROW)
        root = static_cast<std::uint32_t>(sqlite3_column_int64(schema.get(), 0));
    for (SqlitePages::Row& raw : SqlitePages::Read(copy, root)) {
        if (found.contains(raw.row.key)) continue;
        if (!raw.whole) {
            raw.row.kind = 1; // a text: what is left of the value
            raw.row.isInteger = false;
            cutShort.push_back(raw.row.key);
        }
        found.emplace(raw.row.key, std::move(raw.row));
    }
    return rows();
}

} // namespace engine
