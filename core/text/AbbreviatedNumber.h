#pragma once

#include <optional>
#include <string_view>

// Abbreviated numbers as remote configuration and the authored data write them.
namespace abbreviated_number {

// A decimal mantissa (digits, optionally a point and more digits) and at most one known suffix,
// K (10^3), M (10^6), B (10^9) or A (10^12), with blanks allowed around the whole text: "15K" is
// 15000, "1.5K" 1500, "3M" 3 million, "2A" 2 x 10^12, "250" 250. Anything else ("", "-5", "1.5k",
// "2KM", "1X", "1,5K", "abc") gives none, so that the caller keeps its authored value. The decimal
// point is shifted in the text before it is read, so "0.1A" is exactly 100000000000.
std::optional<double> ToNumber(std::string_view text);
// The zeros of a suffix letter: "K" 3, "M" 6, "B" 9, "A" 12, "" 0; none for any other text.
std::optional<int> LetterToZeros(std::string_view letter);

} // namespace abbreviated_number
