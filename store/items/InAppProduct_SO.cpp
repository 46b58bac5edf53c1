/*
 * Checks a price text character by character, then parses it whole, and stores text, number and
 * currency code together only when both steps succeed, so a refused text leaves earlier store data
 * as it was.
 */
#include "store/items/InAppProduct_SO.h"

#include <cctype>
#include <charconv>

bool InAppProduct_SO::SetStoreData(const std::string& localizedPriceText, const std::string& isoCurrencyCode) {
    // Digits with at most one point: a decimal amount as app stores give prices.
    bool point = false, digit = false;
    for (char c : localizedPriceText) {
        if (c == '.' && !point) point = true;
        else if (std::isdigit(static_cast<unsigned char>(c))) digit = true;
        else return false;
    }
    // An empty text or a lone point gets this far without a digit.
    if (!digit) return false;
    double value = 0;
    const char* begin = localizedPriceText.data();
    const auto [end, error] = std::from_chars(begin, begin + localizedPriceText.size(), value);
    if (error != std::errc() || end != begin + localizedPriceText.size()) return false;
    product = InAppProductStoreData{localizedPriceText, value, isoCurrencyCode};
    return true;
}
