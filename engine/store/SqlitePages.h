#pragma once

#include "engine/store/SqliteRow.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

// The rows of one table read straight from the pages of a damaged SQLite file, for the rows that
// SQLite itself gives up on: a row's cell is read from its leaf page and its value followed along
// its chain of overflow pages as far as the file still holds them. Only the main file is read,
// not its write-ahead log.
class SqlitePages {
public:
    struct Row {
        std::int64_t rowid = 0;
        SqliteRow row;
        bool whole = false; // false: the value stops where the file lost its overflow pages
    };

    // Every row the pages of the table rooted at rootPage reach (key, kind, value columns). A file
    // that cannot be read gives none.
    static std::vector<Row> Read(const std::filesystem::path& file, std::uint32_t rootPage);
};

} // namespace engine
