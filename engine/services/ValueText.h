#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Small, locale-independent text helpers shared by the settings reader and the remote
// configuration values (engine-internal).
namespace engine::value_text {

// text without leading and trailing ASCII blanks (space, tab, CR, LF, FF, VT).
std::string_view TrimBlanks(std::string_view text);

// True when a and b are equal, ignoring ASCII letter case.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// True when needle occurs in haystack, ignoring ASCII letter case.
bool ContainsIgnoreCase(std::string_view haystack, std::string_view needle);

// A whole decimal integer: optional blanks, an optional '+' or '-', one or more digits, optional
// blanks, and nothing else; it must fit in 64 bits. "12" -> 12, " -7 " -> -7; "12.0", "1e3", "0x10",
// "12abc" and "" give none.
std::optional<std::int64_t> ParseInteger(std::string_view text);

// A finite decimal number with a point as decimal separator whatever the locale: optional blanks,
// an optional sign, digits with an optional fraction and exponent, optional blanks. "1.5", "-2",
// "3e2", ".5" parse; "1,5", "inf", "nan", "0x1p3", "1e400" (out of range) and "" give none.
std::optional<double> ParseFiniteDouble(std::string_view text);

// The shortest text that reads back as exactly value ("0.1", "12", "1e+20"); "nan", "inf", "-inf"
// for the non-finite values.
std::string ShortestText(double value);

// value as a 64-bit integer, truncated toward zero, or none when it is not finite or out of range.
std::optional<std::int64_t> TruncateToInt64(double value);

} // namespace engine::value_text
