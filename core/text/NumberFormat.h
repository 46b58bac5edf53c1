#pragma once

#include <cstddef>
#include <string>

// Fixed-place decimal texts as the game shows numbers: the value is first taken to a number of
// significant digits (15 for a double, 7 for a float) and then rounded half away from zero, so
// that 1.0005 shows as 1.001 although its binary value lies just below. The decimal separator is '.'.
namespace number_format {

inline constexpr int kDoubleDigits = 15;
inline constexpr int kFloatDigits = 7;

struct Places {
    int decimals = 0;              // places after the point
    bool keepTrailingZeros = false; // "0.00" keeps them, "#.##" drops them (and a bare point)
    int significantDigits = kDoubleDigits;
};

// Appends value rounded to places.decimals and returns the count of digits written before the
// point. A value that rounds to zero is written "0", without a sign; NaN is "NaN", infinity "\u221e".
std::size_t AppendRounded(std::string& out, double value, Places places);

} // namespace number_format
