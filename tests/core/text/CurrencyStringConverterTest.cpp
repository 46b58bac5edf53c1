#include "core/text/CurrencyStringConverter.h"

#include "core/events/UIEventManager.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

struct MoneyCase {
    double amount;
    const char* text;
};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

} // namespace

TEST(CurrencyStringConverter, FormatsEveryBand) {
    const MoneyCase cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {0.3, "0"}, // no empty text for tiny amounts
        {0.5, "1"}, // half away from zero
        {999.4, "999"},
        {999.5, "1 K"}, // the rounded whole number reaches 1000
        {-0.3, "0"},
        {-2.5, "-3"},
        {-1234567, "-1234567"}, // negatives are never banded
        {1000, "1 K"},
        {1234, "1.234 K"},
        {1000.5, "1.001 K"}, // 1.0005 lies just below in binary; rounded on its decimal digits
        {12346, "12.35 K"},
        {123456, "123.5 K"},
        {120000, "120 K"}, // no trailing zeros, no bare point
        {9999.6, "10 K"},
        {999949, "999.9 K"},
        {999960, "1 M"}, // a mantissa of 1000 moves to the next band
        {1.5e6, "1.5 M"},
        {1e9, "1 B"},
        {1e12, "1 T"},
        {1e15, "1 A"},
        {2e18, "2 B"},
        {1e63, "1 T"},
        {1e84, "1 AA"},
        {5.5e102, "5.5 GG"}, // the last band
        {9.9996e104, "1000 GG"}, // no band after the last to move to
        {1e105, "1000 GG"}, // past the last band: its suffix with a larger mantissa
        {1.23456e106, "12346 GG"},
        {kInfinity, "\u221e GG"},
        {-kInfinity, "-\u221e"},
        {kNaN, "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CurrencyStringConverter::ConvertCurrencyToString(c.amount), c.text) << c.amount;
        EXPECT_EQ(CurrencyStringConverter::ConvertCurrencyToStringFromTopPanel(c.amount), c.text) << c.amount;
        EXPECT_EQ(ToCurrencyString(c.amount), c.text) << c.amount;
    }
}

TEST(CurrencyStringConverter, NeverRepeatsThePreviousText) {
    EXPECT_EQ(CurrencyStringConverter::ConvertCurrencyToString(1234), "1.234 K");
    EXPECT_EQ(CurrencyStringConverter::ConvertCurrencyToString(kNaN), "0");
    EXPECT_EQ(CurrencyStringConverter::ConvertCurrencyToString(1e200), "1" + std::string(98, '0') + " GG");
}

TEST(CurrencyStringConverter, SplitsAfterTheLastDigit) {
    const struct {
        double amount;
        const char* income;
        const char* rep;
    } cases[] = {{0, "0", ""}, {512, "512", ""}, {1230, "1.23", " K"}, {2.5e33, "2.5", " G"}, {kInfinity, "", "\u221e GG"}};
    for (const auto& c : cases) {
        const auto parts = CurrencyStringConverter::GetCurrencyStringWithParts(c.amount);
        EXPECT_EQ(parts.income, c.income) << c.amount;
        EXPECT_EQ(parts.rep, c.rep) << c.amount;
    }
}

TEST(CurrencyStringConverter, TopBarBumpsWhenTheWholeMantissaChanges) {
    int bumps = 0;
    UIEventManager::OnPlayTopPanelMoneyTween.Subscribe(&bumps, [&] { ++bumps; });
    CurrencyStringConverter::ConvertCurrencyToStringFromTopPanel(7777); // a known starting whole part
    bumps = 0;

    CurrencyStringConverter::ConvertCurrencyToStringFromTopPanel(2500);
    CurrencyStringConverter::ConvertCurrencyToStringFromTopPanel(2600);
    EXPECT_EQ(bumps, 1);
    CurrencyStringConverter::ConvertCurrencyToStringFromTopPanel(3100);
    EXPECT_EQ(bumps, 2);
    CurrencyStringConverter::ConvertCurrencyToStringFromTopPanel(500); // below 1000: no check
    CurrencyStringConverter::ConvertCurrencyToStringFromTopPanel(3.2e6); // 3 M: same whole part 3
    EXPECT_EQ(bumps, 2);

    // Other entries format money elsewhere and leave the top bar alone.
    CurrencyStringConverter::ConvertCurrencyToString(9100);
    CurrencyStringConverter::GetCurrencyStringWithParts(9100);
    ToCurrencyString(8100);
    EXPECT_EQ(bumps, 2);
    CurrencyStringConverter::ConvertCurrencyToStringFromTopPanel(9100);
    EXPECT_EQ(bumps, 3);
    UIEventManager::OnPlayTopPanelMoneyTween.Unsubscribe(&bumps);
}
