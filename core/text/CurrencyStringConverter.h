#pragma once

#include <array>
#include <string>
#include <string_view>

// The one formatter of money texts: below 1000 the rounded whole amount ("999"), from 1000 a
// mantissa of at most four significant digits, a space and the suffix of its band of thousands
// ("1.234 K", "12.35 K", "123.5 K", "1.5 M"). Main thread only.
class CurrencyStringConverter {
public:
    // Suffix b belongs to the band 10^(3(b+1)) to below 10^(3(b+2)). After "K", "M", "B", "T" the
    // letters skip "K", "M" and "O" (so "B" and "T" come twice); the doubled letters skip "OO".
    static constexpr std::array<std::string_view, 52> kSuffixes = {
        "K",  "M",  "B",  "T",  "A",  "B",  "C",  "D",  "E",  "F",  "G",  "H",  "I",
        "J",  "L",  "N",  "P",  "Q",  "R",  "S",  "T",  "U",  "V",  "W",  "X",  "Y",
        "Z",  "AA", "BB", "CC", "DD", "EE", "FF", "GG", "HH", "II", "JJ", "KK", "LL",
        "MM", "NN", "PP", "QQ", "RR", "SS", "TT", "UU", "VV", "WW", "XX", "YY", "ZZ"};
    // Bands 0 to 33 are shown; larger amounts keep the last band's suffix with a larger mantissa.
    static constexpr int kLastBand = 33;

    // The money text at the two ends of the text.
    struct Income_Rep {
        std::string income; // up to and including the last digit
        std::string rep;    // the rest: the space and the suffix, or empty
    };

    static std::string ConvertCurrencyToString(double currency);
    // The top bar's entry: the same text, and a new whole part of the mantissa raises
    // UIEventManager::PlayTopPanelMoneyTween (other entries format prices and must not bump it).
    static std::string ConvertCurrencyToStringFromTopPanel(double currency);
    static std::string ToCurrencyString(double value) { return ConvertCurrencyToString(value); }
    static Income_Rep GetCurrencyStringWithParts(double value);
};

inline std::string ToCurrencyString(double value) { return CurrencyStringConverter::ConvertCurrencyToString(value); }
