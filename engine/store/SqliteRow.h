#pragma once

#include <cstdint>
#include <string>

struct sqlite3_stmt;

namespace engine {

// One row of the preference table (key, kind, value) as SQLite holds it, before the store decides
// whether it can use it.
struct SqliteRow {
    std::string key;
    int kind = 0;
    bool isInteger = false;   // the value column holds an integer
    std::int64_t integer = 0; // that integer
    std::string text;         // the value column as text (an integer in decimal)

    // The current row of a statement whose first three columns are key, kind and value.
    static SqliteRow From(sqlite3_stmt* statement);
};

} // namespace engine
