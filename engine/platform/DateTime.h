#pragma once

#include "engine/platform/TimeSpan.h"

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// How a DateTime is shown. The instant is always held in UTC; the kind only decides the text and the
// calendar fields.
enum class DateTimeKind {
    Unspecified, // read from a text without an offset; held and shown as if UTC, written without offset
    Utc,         // offset 0, written "+00:00"
    Local,       // shown at OffsetMinutes() from UTC, written "+hh:mm" or "-hh:mm"
};

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A moment between 0001-01-01T00:00:00 and 9999-12-31T23:59:59.9999999 UTC (proleptic Gregorian
// calendar), as 100 ns ticks since the start of that range, plus the offset used to show it.
//
// Comparisons, equality and differences are on the instant only: 10:00+02:00 equals 08:00Z.
// All arithmetic is on the instant; the result keeps the operand's offset and kind.
//
// Range rules:
// - An instant outside the range throws: std::out_of_range from the From... constructors,
//   std::overflow_error from the arithmetic (AddTicks, AddSeconds, + and - of a TimeSpan).
// - The shown (local) form must lie in the range too. Within 14 hours of MinValue or MaxValue an offset
//   can push it out; the value is then shown in UTC instead (offset 0, kind Utc). So
//   MinValue().ToLocal(-300) is still MinValue, written "0001-01-01T00:00:00.0000000+00:00".
// - Offsets lie within +-14:00 (std::invalid_argument otherwise).
class DateTime {
public:
    static constexpr std::int64_t MinTicks = 0;
    static constexpr std::int64_t MaxTicks = 3'652'059 * TimeSpan::TicksPerDay - 1; // 9999-12-31T23:59:59.9999999
    static constexpr std::int64_t UnixEpochTicks = 719'162 * TimeSpan::TicksPerDay; // 1970-01-01T00:00:00
    static constexpr int MaxOffsetMinutes = 14 * 60;

    // MinValue in UTC.
    constexpr DateTime() = default;

    static constexpr DateTime MinValue() { return DateTime(MinTicks, 0, DateTimeKind::Utc); }
    static constexpr DateTime MaxValue() { return DateTime(MaxTicks, 0, DateTimeKind::Utc); }

    // A UTC moment from its ticks since 0001-01-01T00:00:00.
    static DateTime FromTicks(std::int64_t utcTicks);
    // A UTC moment from its calendar fields; fractionTicks is 0 to 9,999,999 (100 ns units of the second).
    static DateTime FromUtc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                            std::int64_t fractionTicks = 0);
    // Seconds since 1970-01-01T00:00:00Z (negative before).
    static DateTime FromUnixSeconds(std::int64_t seconds);

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month); // 0 for a month outside 1-12
    static bool IsValidDate(int year, int month, int day);

    // The instant.
    constexpr std::int64_t Ticks() const { return utcTicks_; }
    // Seconds since the Unix epoch, rounded down.
    std::int64_t ToUnixSeconds() const;

    DateTimeKind Kind() const { return kind_; }
    int OffsetMinutes() const { return offsetMinutes_; }
    // The ticks of the shown form (the instant plus the offset).
    std::int64_t LocalTicks() const { return utcTicks_ + std::int64_t{offsetMinutes_} * TimeSpan::TicksPerMinute; }

    // The same instant shown in UTC, or at the given offset from UTC (kind Local).
    DateTime ToUtc() const { return DateTime(utcTicks_, 0, DateTimeKind::Utc); }
    DateTime ToLocal(int offsetMinutes) const;

    DateTime AddTicks(std::int64_t ticks) const;
    // Rounded to the nearest tick; NaN throws std::invalid_argument.
    DateTime AddSeconds(double seconds) const;
    DateTime operator+(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime operator-(TimeSpan span) const;
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    // Never overflows: the whole range is 3,652,059 days.
    friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan::FromTicks(a.utcTicks_ - b.utcTicks_); }

    friend constexpr bool operator==(DateTime a, DateTime b) { return a.utcTicks_ == b.utcTicks_; }
    friend constexpr std::strong_ordering operator<=>(DateTime a, DateTime b) { return a.utcTicks_ <=> b.utcTicks_; }

    // Calendar fields of the shown form.
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const; // 1 to 366
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    std::int64_t FractionTicks() const; // 0 to 9,999,999
    engine::DayOfWeek DayOfWeek() const;
    TimeSpan TimeOfDay() const;

    // ISO 8601 round-trip text of the shown form: "2026-12-26T09:49:55.1234567+00:00", always 7 fraction
    // digits; the offset is left out for kind Unspecified.
    std::string ToString() const;
    // The same text written into buffer, which it then views; allocates nothing.
    using Text = std::array<char, 40>;
    std::string_view ToText(Text& buffer) const;
    // Reads "yyyy-MM-ddTHH:mm:ss[.f to .fffffff][Z | +hh:mm | -hh:mm]". "Z" and "+00:00" give kind Utc,
    // other offsets kind Local, no offset kind Unspecified. Rejects impossible dates (Feb 30, year 0),
    // hour 24, leap seconds, offsets beyond 14:00, and moments whose UTC or shown form leaves the range.
    static std::optional<DateTime> Parse(std::string_view text);

private:
    constexpr DateTime(std::int64_t utcTicks, int offsetMinutes, DateTimeKind kind)
        : utcTicks_(utcTicks), offsetMinutes_(static_cast<std::int16_t>(offsetMinutes)), kind_(kind) {}
    // A valid instant shown at the offset, or in UTC when the shown form would leave the range.
    static DateTime Shown(std::int64_t utcTicks, int offsetMinutes, DateTimeKind kind);

    std::int64_t utcTicks_ = 0;
    std::int16_t offsetMinutes_ = 0;
    DateTimeKind kind_ = DateTimeKind::Utc;
};

} // namespace engine
