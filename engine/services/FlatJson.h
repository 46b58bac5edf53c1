#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Reader of a flat JSON object: {"name": value, ...} where every value is a text, a number or
// true/false (engine-internal; the settings file, the localization tables and the remote
// configuration). It is nlohmann::json's own parser, driven through its SAX interface, so the
// project keeps one JSON parser; the handler refuses what a flat object may not hold.
//
// - Nested objects and arrays, null, a key given twice, and anything after the closing brace are
//   errors, each reported with the byte offset, line and column where it starts.
// - A number without fraction or exponent that fits in 64 bits is an integer; every other number is
//   a double (a number beyond the double range is an error).
// - Texts are decoded as JSON texts (escapes, \u sequences and UTF-8 checked).
// - A UTF-8 byte order mark in front is skipped.
namespace engine::flat_json {

using Value = std::variant<bool, std::int64_t, double, std::string>;

struct Entry {
    std::string key;
    Value value;
};

struct Error {
    std::size_t offset = 0; // bytes from the start of the text (0-based)
    std::size_t line = 1;   // 1-based
    std::size_t column = 1; // 1-based, in bytes
    std::string message;    // what was wrong; never quotes a value, only a key name

    // "line L, column C: message"
    std::string Describe() const;
};

struct Result {
    std::vector<Entry> entries; // in file order; empty when there is an error
    std::optional<Error> error;
};

Result Parse(std::string_view text);

} // namespace engine::flat_json
