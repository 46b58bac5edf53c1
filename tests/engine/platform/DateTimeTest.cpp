#include "engine/platform/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

using engine::DateTime;
using engine::DateTimeKind;
using engine::DayOfWeek;
using engine::TimeSpan;

namespace {

constexpr std::int64_t Day = TimeSpan::TicksPerDay;
constexpr std::int64_t Second = TimeSpan::TicksPerSecond;

struct RoundTrip {
    const char* text;
    DateTimeKind kind;
    int offsetMinutes;
    const char* utcText; // the same instant shown in UTC
};

const RoundTrip RoundTrips[] = {
    {"2026-12-26T09:49:55.1234567+00:00", DateTimeKind::Utc, 0, "2026-12-26T09:49:55.1234567+00:00"},
    {"2026-12-26T12:49:55.1234567+03:00", DateTimeKind::Local, 180, "2026-12-26T09:49:55.1234567+00:00"},
    {"2026-12-26T04:19:55.1234567-05:30", DateTimeKind::Local, -330, "2026-12-26T09:49:55.1234567+00:00"},
    {"2026-12-26T09:49:55.1234567", DateTimeKind::Unspecified, 0, "2026-12-26T09:49:55.1234567+00:00"},
    {"0001-01-01T00:00:00.0000000+00:00", DateTimeKind::Utc, 0, "0001-01-01T00:00:00.0000000+00:00"},
    {"0001-01-01T05:00:00.0000000+05:00", DateTimeKind::Local, 300, "0001-01-01T00:00:00.0000000+00:00"},
    {"9999-12-31T23:59:59.9999999+00:00", DateTimeKind::Utc, 0, "9999-12-31T23:59:59.9999999+00:00"},
    {"9999-12-31T18:59:59.9999999-05:00", DateTimeKind::Local, -300, "9999-12-31T23:59:59.9999999+00:00"},
    {"2024-02-29T23:59:59.9999999+14:00", DateTimeKind::Local, 840, "2024-02-29T09:59:59.9999999+00:00"},
    {"2000-03-01T00:00:00.0000000-14:00", DateTimeKind::Local, -840, "2000-03-01T14:00:00.0000000+00:00"},
    // Around the 32-bit Unix limit and the NTP era roll-over.
    {"2038-01-19T03:14:07.0000000+00:00", DateTimeKind::Utc, 0, "2038-01-19T03:14:07.0000000+00:00"},
    {"2036-02-07T06:28:16.0000000+00:00", DateTimeKind::Utc, 0, "2036-02-07T06:28:16.0000000+00:00"},
};

} // namespace

TEST(DateTime, TextRoundTrips) {
    for (const RoundTrip& c : RoundTrips) {
        SCOPED_TRACE(c.text);
        const auto parsed = DateTime::Parse(c.text);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(parsed->ToString(), c.text);
        EXPECT_EQ(parsed->Kind(), c.kind);
        EXPECT_EQ(parsed->OffsetMinutes(), c.offsetMinutes);
        EXPECT_EQ(parsed->ToUtc().ToString(), c.utcText);
        EXPECT_EQ(*parsed, *DateTime::Parse(c.utcText)); // equality is on the instant
    }
}

TEST(DateTime, ParseAcceptsZShortFractionsAndNegativeZero) {
    const DateTime expected = DateTime::FromUtc(2026, 12, 26, 9, 49, 55, 1'000'000);
    for (const char* text : {"2026-12-26T09:49:55.1Z", "2026-12-26T09:49:55.100+00:00", "2026-12-26T09:49:55.1000000-00:00"}) {
        SCOPED_TRACE(text);
        const auto parsed = DateTime::Parse(text);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(*parsed, expected);
        EXPECT_EQ(parsed->Kind(), DateTimeKind::Utc);
        EXPECT_EQ(parsed->ToString(), "2026-12-26T09:49:55.1000000+00:00");
    }
    EXPECT_EQ(*DateTime::Parse("2026-12-26T09:49:55Z"), DateTime::FromUtc(2026, 12, 26, 9, 49, 55));
}

TEST(DateTime, ParseRejects) {
    const char* rejected[] = {
        "",
        "2026-02-30T00:00:00Z",             // no 30 February
        "2026-02-29T00:00:00Z",             // 2026 is no leap year
        "1900-02-29T00:00:00Z",             // nor is 1900
        "2026-04-31T00:00:00Z",
        "0000-01-01T00:00:00Z",             // no year 0
        "10000-01-01T00:00:00Z",
        "2026-13-01T00:00:00Z",
        "2026-00-10T00:00:00Z",
        "2026-01-00T00:00:00Z",
        "2026-01-01T24:00:00Z",
        "2026-01-01T23:60:00Z",
        "2026-12-31T23:59:60Z",             // no leap seconds
        "2026-01-01 00:00:00Z",
        "2026-01-01t00:00:00Z",
        "2026-01-01T00:00:00z",
        "2026-1-01T00:00:00Z",
        "26-01-01T00:00:00Z",
        "2026-01-01T00:00Z",                // seconds are required
        "2026-01-01",
        "2026-01-01T00:00:00.Z",
        "2026-01-01T00:00:00.12345678Z",    // eight fraction digits
        "2026-01-01T00:00:00+14:01",
        "2026-01-01T00:00:00-15:00",
        "2026-01-01T00:00:00+03:60",
        "2026-01-01T00:00:00+0300",
        "2026-01-01T00:00:00+03",
        "2026-01-01T00:00:00ZZ",
        "2026-01-01T00:00:00Z ",
        " 2026-01-01T00:00:00Z",
        "0001-01-01T00:00:00+01:00",        // the instant would be in year 0
        "9999-12-31T23:00:00-05:00",        // the instant would be in year 10000
        "+2026-01-01T00:00:00Z",
    };
    for (const char* text : rejected) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(DateTime::Parse(text).has_value());
    }
}

TEST(DateTime, RangeEdges) {
    EXPECT_EQ(DateTime::MinValue().Ticks(), 0);
    EXPECT_EQ(DateTime::MaxValue().Ticks(), 3'155'378'975'999'999'999);
    EXPECT_EQ(DateTime(), DateTime::MinValue());
    EXPECT_EQ(DateTime::MinValue().ToString(), "0001-01-01T00:00:00.0000000+00:00");
    EXPECT_EQ(DateTime::MaxValue().ToString(), "9999-12-31T23:59:59.9999999+00:00");
    EXPECT_EQ(DateTime::FromUtc(9999, 12, 31, 23, 59, 59, 9'999'999), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue().DayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(DateTime::MaxValue().DayOfWeek(), DayOfWeek::Friday);

    EXPECT_THROW(DateTime::FromTicks(-1), std::out_of_range);
    EXPECT_THROW(DateTime::FromTicks(DateTime::MaxTicks + 1), std::out_of_range);
    EXPECT_THROW(DateTime::FromUtc(0, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime::FromUtc(10000, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime::FromUtc(2026, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime::FromUtc(2026, 1, 1, 24), std::out_of_range);
    EXPECT_THROW(DateTime::FromUtc(2026, 1, 1, 0, 0, 0, TimeSpan::TicksPerSecond), std::out_of_range);
}

TEST(DateTime, LeapYears) {
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_TRUE(DateTime::IsLeapYear(4));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_FALSE(DateTime::IsLeapYear(2100));
    EXPECT_FALSE(DateTime::IsLeapYear(2026));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2100, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2026, 13), 0);
    EXPECT_EQ(DateTime::FromUtc(2024, 12, 31).DayOfYear(), 366);
    EXPECT_EQ(DateTime::FromUtc(2024, 2, 28).AddSeconds(86'400).Day(), 29);
    EXPECT_EQ(DateTime::FromUtc(2023, 2, 28).AddSeconds(86'400).Month(), 3);
    EXPECT_EQ(DateTime::FromUtc(2000, 3, 1) - DateTime::FromUtc(2000, 2, 28), TimeSpan::FromDays(2));
    EXPECT_EQ(DateTime::FromUtc(1900, 3, 1) - DateTime::FromUtc(1900, 2, 28), TimeSpan::FromDays(1));
}

// Every day of the range: the calendar fields, the day count and the weekday agree with a plain counter.
TEST(DateTime, EveryDayOfTheRangeConvertsBothWays) {
    int year = 1, month = 1, day = 1;
    int weekday = static_cast<int>(DayOfWeek::Monday);
    for (std::int64_t n = 0; n < 3'652'059; ++n) {
        const DateTime date = DateTime::FromTicks(n * Day + Day / 2);
        if (date.Year() != year || date.Month() != month || date.Day() != day ||
            static_cast<int>(date.DayOfWeek()) != weekday ||
            DateTime::FromUtc(year, month, day).Ticks() != n * Day) {
            FAIL() << "day " << n << " expected " << year << "-" << month << "-" << day << " got " << date.ToString();
        }
        weekday = (weekday + 1) % 7;
        if (++day > DateTime::DaysInMonth(year, month)) {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
    }
    EXPECT_EQ(year, 10000);
}

TEST(DateTime, CalendarFieldsFollowTheShownOffset) {
    const DateTime utc = DateTime::FromUtc(2026, 12, 31, 22, 30, 15, 1'234'567);
    EXPECT_EQ(utc.Year(), 2026);
    EXPECT_EQ(utc.Hour(), 22);
    EXPECT_EQ(utc.Minute(), 30);
    EXPECT_EQ(utc.Second(), 15);
    EXPECT_EQ(utc.Millisecond(), 123);
    EXPECT_EQ(utc.FractionTicks(), 1'234'567);
    EXPECT_EQ(utc.DayOfWeek(), DayOfWeek::Thursday);

    const DateTime istanbul = utc.ToLocal(180);
    EXPECT_EQ(istanbul, utc);
    EXPECT_EQ(istanbul.Kind(), DateTimeKind::Local);
    EXPECT_EQ(istanbul.Year(), 2027);
    EXPECT_EQ(istanbul.Month(), 1);
    EXPECT_EQ(istanbul.Day(), 1);
    EXPECT_EQ(istanbul.Hour(), 1);
    EXPECT_EQ(istanbul.DayOfWeek(), DayOfWeek::Friday);
    EXPECT_EQ(istanbul.TimeOfDay(), TimeSpan::FromTicks(TimeSpan::TicksPerHour + 30 * TimeSpan::TicksPerMinute +
                                                        15 * Second + 1'234'567));
    EXPECT_EQ(istanbul.ToString(), "2027-01-01T01:30:15.1234567+03:00");
    EXPECT_EQ(istanbul.ToUtc().ToString(), "2026-12-31T22:30:15.1234567+00:00");
    EXPECT_EQ(utc.ToLocal(-330).ToString(), "2026-12-31T17:00:15.1234567-05:30");
    EXPECT_THROW(utc.ToLocal(841), std::invalid_argument);
}

TEST(DateTime, OffsetsThatWouldPushTheShownFormOutOfRangeShowUtc) {
    const DateTime min = DateTime::MinValue().ToLocal(-300);
    EXPECT_EQ(min, DateTime::MinValue());
    EXPECT_EQ(min.OffsetMinutes(), 0);
    EXPECT_EQ(min.ToString(), "0001-01-01T00:00:00.0000000+00:00");
    EXPECT_EQ(DateTime::MinValue().ToLocal(300).ToString(), "0001-01-01T05:00:00.0000000+05:00");
    EXPECT_EQ(DateTime::MaxValue().ToLocal(60).ToString(), "9999-12-31T23:59:59.9999999+00:00");
    EXPECT_EQ(DateTime::MaxValue().ToLocal(-60).ToString(), "9999-12-31T22:59:59.9999999-01:00");
    // Every text written parses back.
    for (int offset : {-840, -300, 0, 300, 840}) {
        for (DateTime d : {DateTime::MinValue(), DateTime::MaxValue()}) {
            const DateTime shown = d.ToLocal(offset);
            EXPECT_EQ(DateTime::Parse(shown.ToString()), shown) << shown.ToString();
        }
    }
}

TEST(DateTime, UnixTimeAnd2038) {
    EXPECT_EQ(DateTime::FromUnixSeconds(0).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime::FromUnixSeconds(2'147'483'647).ToString(), "2038-01-19T03:14:07.0000000+00:00");
    EXPECT_EQ(DateTime::FromUnixSeconds(2'147'483'648).ToString(), "2038-01-19T03:14:08.0000000+00:00");
    EXPECT_EQ(DateTime::FromUnixSeconds(4'294'967'296).ToString(), "2106-02-07T06:28:16.0000000+00:00");
    EXPECT_EQ(DateTime::FromUnixSeconds(-1).ToString(), "1969-12-31T23:59:59.0000000+00:00");
    EXPECT_EQ(DateTime::FromUnixSeconds(-62'135'596'800), DateTime::MinValue());
    EXPECT_EQ(DateTime::FromUnixSeconds(253'402'300'799).ToString(), "9999-12-31T23:59:59.0000000+00:00");
    EXPECT_THROW(DateTime::FromUnixSeconds(-62'135'596'801), std::out_of_range);
    EXPECT_THROW(DateTime::FromUnixSeconds(253'402'300'800), std::out_of_range);
    EXPECT_THROW(DateTime::FromUnixSeconds(INT64_MAX), std::out_of_range);

    EXPECT_EQ(DateTime::FromUtc(2038, 1, 19, 3, 14, 8).ToUnixSeconds(), 2'147'483'648);
    EXPECT_EQ(DateTime::FromUtc(1969, 12, 31, 23, 59, 59, 5'000'000).ToUnixSeconds(), -1); // rounds down
    EXPECT_EQ(DateTime::MaxValue().ToUnixSeconds(), 253'402'300'799);
    EXPECT_EQ(DateTime::MinValue().ToUnixSeconds(), -62'135'596'800);
}

TEST(DateTime, NtpEraOneStartsIn2036) {
    const DateTime ntpEpoch = DateTime::FromUtc(1900, 1, 1);
    EXPECT_EQ(ntpEpoch.AddSeconds(4'294'967'296.0).ToString(), "2036-02-07T06:28:16.0000000+00:00");
    EXPECT_EQ(ntpEpoch.AddSeconds(4'294'967'295.0).ToString(), "2036-02-07T06:28:15.0000000+00:00");
    // The transmit time 0xE12F4D80.80000000: 3,777,973,632 s and 500 ms after 1900.
    EXPECT_EQ(ntpEpoch.AddTicks(3'777'973'632'500LL * TimeSpan::TicksPerMillisecond).ToString(),
              "2019-09-20T13:07:12.5000000+00:00");
}

TEST(DateTime, ArithmeticAcrossTheFullRangeDoesNotOverflow) {
    const TimeSpan whole = DateTime::MaxValue() - DateTime::MinValue();
    EXPECT_EQ(whole.Ticks(), DateTime::MaxTicks);
    EXPECT_EQ((DateTime::MinValue() - DateTime::MaxValue()).Ticks(), -DateTime::MaxTicks);
    EXPECT_EQ(DateTime::MinValue() + whole, DateTime::MaxValue());
    EXPECT_EQ(DateTime::MaxValue() - whole, DateTime::MinValue());
    EXPECT_EQ(whole.ToString(), "3652058.23:59:59.9999999");

    // A stopped countdown ends at MinValue: its remaining time is about -740,000 days, exact to the tick.
    const DateTime now = DateTime::FromUtc(2026, 12, 26, 9, 49, 55);
    const TimeSpan remaining = DateTime::MinValue() - now;
    EXPECT_EQ(remaining.Days(), -739'975);
    EXPECT_EQ(remaining.Ticks(), -now.Ticks());
    EXPECT_LT(remaining.TotalSeconds(), 0);
    EXPECT_DOUBLE_EQ(remaining.TotalDays(), -static_cast<double>(now.Ticks()) / Day);
    EXPECT_EQ(static_cast<long long>(remaining.TotalHours()), -17'759'409LL);
}

TEST(DateTime, ArithmeticLeavingTheRangeThrows) {
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), std::overflow_error);
    EXPECT_THROW(DateTime::MinValue().AddTicks(-1), std::overflow_error);
    EXPECT_THROW(DateTime::MinValue().AddSeconds(-1), std::overflow_error);
    EXPECT_THROW(DateTime::MaxValue().AddTicks(INT64_MAX), std::overflow_error);
    EXPECT_THROW(DateTime::MinValue().AddTicks(INT64_MIN), std::overflow_error);
    EXPECT_THROW(DateTime::MinValue() - TimeSpan::MinValue(), std::overflow_error);
    EXPECT_THROW(DateTime::MinValue() + TimeSpan::MaxValue(), std::overflow_error);
    EXPECT_THROW(DateTime::MinValue().AddSeconds(1e300), std::overflow_error);
    EXPECT_THROW(DateTime::MinValue().AddSeconds(std::nan("")), std::invalid_argument);
    EXPECT_NO_THROW(DateTime::MinValue().AddSeconds(3.1e11)); // about 9,800 years
}

TEST(DateTime, AddSecondsAndComparisons) {
    const DateTime start = DateTime::FromUtc(2026, 1, 1, 12).ToLocal(180);
    const DateTime later = start.AddSeconds(48 * 3600.0);
    EXPECT_EQ(later.OffsetMinutes(), 180); // arithmetic keeps the shown offset
    EXPECT_EQ(later.Kind(), DateTimeKind::Local);
    EXPECT_EQ((later - start).TotalHours(), 48.0);
    EXPECT_EQ(start.AddSeconds(0.5).FractionTicks(), 5'000'000);
    EXPECT_EQ(start.AddSeconds(0.1f).FractionTicks(), 1'000'000); // a float's 0.1 rounds to the tick
    EXPECT_EQ(start.AddSeconds(-1.5), start - TimeSpan::FromSeconds(1.5));
    EXPECT_EQ(start.AddTicks(7).Ticks(), start.Ticks() + 7);

    EXPECT_LT(start, later);
    EXPECT_GT(later, start);
    EXPECT_EQ(start, start.ToUtc());
    EXPECT_NE(start, later);
    // 10:00+02:00 and 08:00Z are the same instant.
    EXPECT_EQ(*DateTime::Parse("2026-06-01T10:00:00+02:00"), *DateTime::Parse("2026-06-01T08:00:00Z"));
    EXPECT_LT(*DateTime::Parse("2026-06-01T10:00:00+03:00"), *DateTime::Parse("2026-06-01T08:00:00Z"));

    DateTime moving = start;
    moving += TimeSpan::FromMinutes(90);
    moving -= TimeSpan::FromMinutes(30);
    EXPECT_EQ(moving - start, TimeSpan::FromHours(1));
}
