#include "engine/platform/TimeSpan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

using engine::TimeSpan;

namespace {

constexpr std::int64_t Day = TimeSpan::TicksPerDay;
constexpr std::int64_t Hour = TimeSpan::TicksPerHour;
constexpr std::int64_t Minute = TimeSpan::TicksPerMinute;
constexpr std::int64_t Second = TimeSpan::TicksPerSecond;

struct TextCase {
    std::int64_t ticks;
    const char* text;
};

const TextCase TextCases[] = {
    {0, "00:00:00"},
    {1, "00:00:00.0000001"},
    {-1, "-00:00:00.0000001"},
    {Second, "00:00:01"},
    {Second / 2, "00:00:00.5000000"},
    {Day + 2 * Hour + 3 * Minute + 4 * Second + 5'000'000, "1.02:03:04.5000000"},
    {-(Day + 2 * Hour + 3 * Minute + 4 * Second), "-1.02:03:04"},
    {23 * Hour + 59 * Minute + 59 * Second + 9'999'999, "23:59:59.9999999"},
    {27 * Hour + 5 * Minute + 9 * Second, "1.03:05:09"},
    {INT64_MAX, "10675199.02:48:05.4775807"},
    {INT64_MIN, "-10675199.02:48:05.4775808"},
    // The full date range: MaxValue - MinValue and back.
    {3'652'059 * Day - 1, "3652058.23:59:59.9999999"},
    {-(3'652'059 * Day - 1), "-3652058.23:59:59.9999999"},
};

} // namespace

TEST(TimeSpan, TextRoundTrips) {
    for (const TextCase& c : TextCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TimeSpan::FromTicks(c.ticks).ToString(), c.text);
        const auto parsed = TimeSpan::Parse(c.text);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(parsed->Ticks(), c.ticks);
    }
}

TEST(TimeSpan, ParseAcceptsShortFormsOfWhatItWrites) {
    EXPECT_EQ(TimeSpan::Parse("1:02:03")->Ticks(), Hour + 2 * Minute + 3 * Second);
    EXPECT_EQ(TimeSpan::Parse("00:00:00.5")->Ticks(), Second / 2);
    EXPECT_EQ(TimeSpan::Parse("00:00:00.001")->Ticks(), 10'000);
    EXPECT_EQ(TimeSpan::Parse("-0.00:00:01")->Ticks(), -Second);
    EXPECT_EQ(TimeSpan::Parse("738000.00:00:00")->Ticks(), 738'000 * Day);
}

TEST(TimeSpan, ParseRejects) {
    const char* rejected[] = {
        "",
        "-",
        "12",
        "12:00",               // seconds are required
        "24:00:00",            // hours beyond a day need a day part
        "100:00:00",
        "00:60:00",
        "00:00:60",
        "0:0:00",              // minutes have two digits
        "00:00:00.",           // a point without digits
        "00:00:00.12345678",   // eight fraction digits
        "1.",
        "1.24:00:00",
        "+00:00:01",
        " 00:00:01",
        "00:00:01 ",
        "--00:00:01",
        "00:00:01x",
        "a.00:00:00",
        "10675199.02:48:05.4775808",  // one tick past MaxValue
        "-10675199.02:48:05.4775809", // one tick past MinValue
        "99999999.00:00:00",
    };
    for (const char* text : rejected) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(TimeSpan::Parse(text).has_value());
    }
}

TEST(TimeSpan, ComponentsAreTruncatedAndSigned) {
    const TimeSpan span = TimeSpan::FromTicks(Day + 3 * Hour + 5 * Minute + 9 * Second + 250 * 10'000);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 3);
    EXPECT_EQ(span.Minutes(), 5);
    EXPECT_EQ(span.Seconds(), 9);
    EXPECT_EQ(span.Milliseconds(), 250);
    EXPECT_EQ(static_cast<int>(span.TotalHours()), 27); // the countdown text "27:05:09"
    EXPECT_NEAR(span.TotalSeconds(), 97'509.25, 1e-9);

    const TimeSpan negative = -span;
    EXPECT_EQ(negative.Days(), -1);
    EXPECT_EQ(negative.Hours(), -3);
    EXPECT_EQ(negative.Minutes(), -5);
    EXPECT_EQ(negative.Seconds(), -9);
    EXPECT_EQ(negative.Milliseconds(), -250);
    EXPECT_DOUBLE_EQ(negative.TotalSeconds(), -span.TotalSeconds());
}

TEST(TimeSpan, FactoriesRoundToTheNearestTick) {
    EXPECT_EQ(TimeSpan::FromSeconds(1.0000001).Ticks(), 10'000'001);
    EXPECT_EQ(TimeSpan::FromSeconds(0.57).Ticks(), 5'700'000); // 0.57 x 10^7 is 5,699,999.999999999
    EXPECT_EQ(TimeSpan::FromSeconds(-0.57).Ticks(), -5'700'000);
    EXPECT_EQ(TimeSpan::FromSeconds(0.1).Ticks(), 1'000'000);
    EXPECT_EQ(TimeSpan::FromSeconds(-0.1).Ticks(), -1'000'000);
    EXPECT_EQ(TimeSpan::FromSeconds(0.2f).Ticks(), 2'000'000); // a float 0.2 is 0.200000003
    EXPECT_EQ(TimeSpan::FromMilliseconds(1.5).Ticks(), 15'000);
    EXPECT_EQ(TimeSpan::FromMinutes(1.5).Ticks(), 90 * Second);
    EXPECT_EQ(TimeSpan::FromHours(-2).Ticks(), -2 * Hour);
    EXPECT_EQ(TimeSpan::FromDays(-738'000).Ticks(), -738'000 * Day);
    EXPECT_EQ(TimeSpan::FromSeconds(48 * 3600).TotalHours(), 48.0);
}

TEST(TimeSpan, FactoriesThrowOutsideTheRangeAndOnNaN) {
    EXPECT_THROW(TimeSpan::FromSeconds(1e12), std::overflow_error); // about 31,700 years
    EXPECT_THROW(TimeSpan::FromSeconds(-1e12), std::overflow_error);
    EXPECT_THROW(TimeSpan::FromSeconds(std::numeric_limits<double>::infinity()), std::overflow_error);
    EXPECT_THROW(TimeSpan::FromDays(-1e8), std::overflow_error);
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), std::invalid_argument);
    EXPECT_THROW(TimeSpan::FromMilliseconds(std::nan("")), std::invalid_argument);
    // The range ends at about 922,337,203,685 s (10,675,199 days).
    EXPECT_NO_THROW(TimeSpan::FromSeconds(9.22e11));
    EXPECT_THROW(TimeSpan::FromSeconds(9.23e11), std::overflow_error);
    EXPECT_NO_THROW(TimeSpan::FromDays(-10'675'199));
    EXPECT_THROW(TimeSpan::FromDays(-10'675'200), std::overflow_error);
}

TEST(TimeSpan, ArithmeticAndComparison) {
    const TimeSpan a = TimeSpan::FromSeconds(90);
    const TimeSpan b = TimeSpan::FromMinutes(1);
    EXPECT_EQ((a - b).Ticks(), 30 * Second);
    EXPECT_EQ((a + b).Ticks(), 150 * Second);
    EXPECT_EQ((-a).Ticks(), -90 * Second);
    EXPECT_LT(b, a);
    EXPECT_GT(a, b);
    EXPECT_EQ(a, TimeSpan::FromTicks(90 * Second));
    EXPECT_NE(a, b);
    TimeSpan c = a;
    c += b;
    c -= a;
    EXPECT_EQ(c, b);
    EXPECT_EQ(TimeSpan(), TimeSpan::Zero());
}

TEST(TimeSpan, ArithmeticThrowsInsteadOfWrapping) {
    const TimeSpan tick = TimeSpan::FromTicks(1);
    EXPECT_THROW(TimeSpan::MaxValue() + tick, std::overflow_error);
    EXPECT_THROW(TimeSpan::MinValue() - tick, std::overflow_error);
    EXPECT_THROW(-TimeSpan::MinValue(), std::overflow_error);
    EXPECT_EQ((TimeSpan::MinValue() + tick).Ticks(), INT64_MIN + 1);
    EXPECT_EQ((-TimeSpan::MaxValue()).Ticks(), INT64_MIN + 1);
}
