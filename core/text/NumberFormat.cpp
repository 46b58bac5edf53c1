#include "core/text/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace number_format {

std::size_t AppendRounded(std::string& out, double value, Places places) {
    if (!std::isfinite(value)) {
        out.append(std::isnan(value) ? "NaN" : value > 0 ? "\u221e" : "-\u221e");
        return 0;
    }
    const int significant = std::clamp(places.significantDigits, 1, 17);
    // "d.ddddde+XX": the decimal digits of |value| rounded to the nearest at that precision.
    char scientific[40];
    std::snprintf(scientific, sizeof scientific, "%.*e", significant - 1, std::fabs(value));
    char digits[24];
    int count = 0;
    const char* p = scientific;
    for (; *p != 'e'; ++p)
        if (*p != '.') digits[count++] = *p;
    int pointAt = std::atoi(p + 1) + 1; // digits before the point; may be zero or negative

    // Half away from zero on the digit text.
    int kept = pointAt + places.decimals;
    if (kept < count) {
        const bool roundUp = kept >= 0 && digits[kept] >= '5';
        count = std::max(kept, 0);
        if (roundUp) {
            int i = count - 1;
            while (i >= 0 && digits[i] == '9') digits[i--] = '0';
            if (i >= 0) {
                ++digits[i];
            } else {
                std::move_backward(digits, digits + count, digits + count + 1);
                digits[0] = '1';
                ++count;
                ++pointAt;
            }
        }
    }
    const auto digitAt = [&](int i) { return i >= 0 && i < count ? digits[i] : '0'; };
    const bool isZero = std::all_of(digits, digits + count, [](char c) { return c == '0'; });

    if (value < 0 && !isZero) out.push_back('-');
    const std::size_t integerStart = out.size();
    if (pointAt <= 0) out.push_back('0');
    for (int i = 0; i < pointAt; ++i) out.push_back(digitAt(i));
    const std::size_t integerDigits = out.size() - integerStart;

    int decimals = places.decimals;
    if (!places.keepTrailingZeros)
        while (decimals > 0 && digitAt(pointAt + decimals - 1) == '0') --decimals;
    if (decimals > 0) {
        out.push_back('.');
        for (int i = 0; i < decimals; ++i) out.push_back(digitAt(pointAt + i));
    }
    return integerDigits;
}

} // namespace number_format
