#pragma once

#include "engine/store/SqliteRow.h"

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// The rescue of a preference database that SQLite finds damaged (truncated, with bad pages, or
// not a database at all): the file, with its write-ahead log, is moved aside under a dated name
// and never written again, and every row SQLite can still read from the moved copy is read back.
class SqliteSalvage {
public:
    struct Result {
        std::filesystem::path keptAs; // "<file>.damaged-<UTC yyyymmddThhmmssZ>", numbered when taken
        std::vector<SqliteRow> rows;  // each readable row once, in key order
        // Keys of rows whose value the file holds only in part: their row holds that part, as text.
        std::vector<std::string> cutShort;
    };

    // Throws StoreError (naming the file) when the file cannot be moved aside.
    static Result MoveAsideAndRead(const std::filesystem::path& file);

private:
    static std::filesystem::path AsideName(const std::filesystem::path& file);
    static std::vector<SqliteRow> ReadRows(const std::filesystem::path& copy, std::vector<std::string>& cutShort);
};

} // namespace engine
