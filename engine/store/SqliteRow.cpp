/*
 * Copies a statement's current row into strings and numbers that stay valid after the next step.
 */
#include "engine/store/SqliteRow.h"

#include <sqlite3.h>

namespace engine {

namespace {
std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (text == nullptr) return {};
    // Asked after the text, the length counts its UTF-8 bytes, so embedded NULs survive.
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}
} // namespace

SqliteRow SqliteRow::From(sqlite3_stmt* statement) {
    SqliteRow row;
    row.key = ColumnText(statement, 0);
    row.kind = sqlite3_column_int(statement, 1);
    // Must precede reading column 2 as text: after that conversion SQLite leaves the reported type
    // undefined.
    row.isInteger = sqlite3_column_type(statement, 2) == SQLITE_INTEGER;
    if (row.isInteger) row.integer = sqlite3_column_int64(statement, 2);
    row.text = ColumnText(statement, 2);
    return row;
}

} // namespace engine
