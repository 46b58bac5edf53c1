#include "core/text/CurrencyStringConverter.h"

#include "core/events/UIEventManager.h"
#include "core/text/NumberFormat.h"

#include <climits>
#include <cmath>
#include <utility>

namespace {

// kBandStart[b] = 10^(3(b+1)), written out so that every limit is the exact double constant.
constexpr std::array<double, CurrencyStringConverter::kLastBand + 2> kBandStart = {
    1e3, 1e6, 1e9, 1e12, 1e15, 1e18, 1e21, 1e24, 1e27, 1e30, 1e33, 1e36,
    1e39, 1e42, 1e45, 1e48, 1e51, 1e54, 1e57, 1e60, 1e63, 1e66, 1e69, 1e72,
    1e75, 1e78, 1e81, 1e84, 1e87, 1e90, 1e93, 1e96, 1e99, 1e102, 1e105};

int lastCurrency = 0;

struct Banded {
    int band;
    double mantissa;
};

Banded FindBand(double amount) {
    int band = 0;
    while (band < CurrencyStringConverter::kLastBand && amount >= kBandStart[band + 1]) ++band;
    return {band, amount / kBandStart[band]};
}

void AppendBanded(std::string& text, int band, double mantissa) {
    // "#.###" from 1, "#.##" from 10, "#.#" from 100; past the last band the whole mantissa.
    const int decimals = mantissa < 10 ? 3 : mantissa < 100 ? 2 : mantissa < 1000 ? 1 : 0;
    const std::size_t mark = text.size();
    const std::size_t wholeDigits = number_format::AppendRounded(text, mantissa, {.decimals = decimals});
    if (wholeDigits > 3 && band < CurrencyStringConverter::kLastBand) {
        // 999.96 K rounds to 1000 K: that is 1 M.
        text.resize(mark);
        text.push_back('1');
        ++band;
    }
    text.push_back(' ');
    text.append(CurrencyStringConverter::kSuffixes[band]);
}

std::string MoneyText(double amount, bool fromTopPanel) {
    std::string text;
    if (std::isnan(amount) || amount == 0) {
        text = "0";
    } else if (amount < 1000) {
        const std::size_t wholeDigits = number_format::AppendRounded(text, amount, {.decimals = 0});
        if (amount > 0 && wholeDigits > 3) text = "1 K"; // 999.5 rounds to 1000
    } else {
        const Banded banded = FindBand(amount);
        if (fromTopPanel) {
            const double whole = std::trunc(banded.mantissa);
            const int wholePart = whole < INT_MAX ? static_cast<int>(whole) : INT_MAX;
            if (wholePart != lastCurrency) {
                lastCurrency = wholePart;
                UIEventManager::PlayTopPanelMoneyTween();
            }
        }
        AppendBanded(text, banded.band, banded.mantissa);
    }
    return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

std::string CurrencyStringConverter::ConvertCurrencyToString(double currency) { return MoneyText(currency, false); }

std::string CurrencyStringConverter::ConvertCurrencyToStringFromTopPanel(double currency) {
    return MoneyText(currency, true);
}

CurrencyStringConverter::Income_Rep CurrencyStringConverter::GetCurrencyStringWithParts(double value) {
    std::string text = MoneyText(value, false);
    std::size_t end = text.size();
    while (end > 0 && !IsDigit(text[end - 1])) --end;
    Income_Rep parts;
    parts.rep = text.substr(end);
    text.resize(end);
    parts.income = std::move(text);
    return parts;
}
