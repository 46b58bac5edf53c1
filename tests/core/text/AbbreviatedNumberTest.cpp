#include "core/text/AbbreviatedNumber.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(AbbreviatedNumber, ReadsADecimalMantissaWithOneKnownSuffix) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"0", 0},
        {"250", 250},
        {"15K", 15'000},
        {"3M", 3'000'000},
        {"4B", 4'000'000'000.0},
        {"2A", 2e12},
        {"1.5K", 1'500},        // a decimal mantissa, not just its whole part
        {"2.25M", 2'250'000},
        {"0.1A", 100'000'000'000.0}, // exact: the point is shifted in the text
        {"1.23456K", 1234.56},
        {"007", 7},
        {" 12K ", 12'000},     // blanks around the whole text
        {"99.5", 99.5},
    };
    for (const Case& c : cases) {
        const std::optional<double> value = abbreviated_number::Parse(c.text);
        ASSERT_TRUE(value.has_value()) << c.text;
        EXPECT_DOUBLE_EQ(*value, c.value) << c.text;
    }
}

TEST(AbbreviatedNumber, AnythingElseGivesNoneSoTheAuthoredValueStays) {
    for (const char* text : {"", "   ", "K", "abc", "-5", "+5", "1.5k", "15 K", "2KM", "1X", "1Q", "1,5K", "1.", ".5", "1.2.3",
                             "1e3", "0x10", "12abc", "1K2", "NaN", "inf"})
        EXPECT_FALSE(abbreviated_number::Parse(text).has_value()) << '"' << text << '"';
}

TEST(AbbreviatedNumber, SuffixZeros) {
    EXPECT_EQ(abbreviated_number::SuffixZeros(""), 0);
    EXPECT_EQ(abbreviated_number::SuffixZeros("K"), 3);
    EXPECT_EQ(abbreviated_number::SuffixZeros("M"), 6);
    EXPECT_EQ(abbreviated_number::SuffixZeros("B"), 9);
    EXPECT_EQ(abbreviated_number::SuffixZeros("A"), 12);
    EXPECT_FALSE(abbreviated_number::SuffixZeros(".K").has_value());
    EXPECT_FALSE(abbreviated_number::SuffixZeros("T").has_value());
}

} // namespace
