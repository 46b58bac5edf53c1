#include "core/text/AbbreviatedNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace abbreviated_number {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

std::optional<int> LetterToZeros(std::string_view letter) {
    if (letter.empty()) return 0;
    if (letter == "K") return 3;
    if (letter == "M") return 6;
    if (letter == "B") return 9;
    if (letter == "A") return 12;
    return std::nullopt;
}

std::optional<double> ToNumber(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);

    std::size_t i = 0;
    while (i < text.size() && IsDigit(text[i])) ++i;
    const std::string_view integerPart = text.substr(0, i);
    if (integerPart.empty()) return std::nullopt;
    std::string_view fractionPart;
    if (i < text.size() && text[i] == '.') {
        const std::size_t start = ++i;
        while (i < text.size() && IsDigit(text[i])) ++i;
        fractionPart = text.substr(start, i - start);
        if (fractionPart.empty()) return std::nullopt; // "5." is no mantissa
    }
    const std::optional<int> zeros = LetterToZeros(text.substr(i));
    if (!zeros) return std::nullopt;

    // Shift the decimal point by the suffix's zeros in the text, then read it once (correctly rounded).
    std::string digits(integerPart);
    const std::size_t moved = std::min<std::size_t>(static_cast<std::size_t>(*zeros), fractionPart.size());
    digits.append(fractionPart.substr(0, moved));
    digits.append(static_cast<std::size_t>(*zeros) - moved, '0');
    if (moved < fractionPart.size()) {
        digits.push_back('.');
        digits.append(fractionPart.substr(moved));
    }
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
    if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

} // namespace abbreviated_number
