#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A signed length of time counted in 100 ns ticks in 64 bits: about +-29,227 years, so the distance
// between any two DateTime values (years 1 to 9999) fits.
//
// Overflow policy: anything that would leave the 64-bit tick range throws std::overflow_error
// (FromSeconds and its kin, +, -, unary minus of MinValue). A NaN given to a From... function throws
// std::invalid_argument. Doubles are rounded to the nearest tick, so FromSeconds(1.0000001) is exactly
// 10,000,001 ticks.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1'000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;

    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    static TimeSpan FromDays(double days);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);

    static constexpr TimeSpan Zero() { return TimeSpan(0); }
    static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }

    constexpr std::int64_t Ticks() const { return ticks_; }

    // Components, each truncated toward zero and carrying the sign of the span (as in -1.02:03:04).
    constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }

    // The whole span in one unit, with the fraction.
    double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    TimeSpan operator-() const;
    TimeSpan& operator+=(TimeSpan other);
    TimeSpan& operator-=(TimeSpan other);
    friend TimeSpan operator+(TimeSpan a, TimeSpan b) { return a += b; }
    friend TimeSpan operator-(TimeSpan a, TimeSpan b) { return a -= b; }
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

    // "[-][d.]hh:mm:ss[.fffffff]": the days only when there are any, the fraction (always 7 digits) only
    // when it is not zero. Examples: "00:00:00", "1.02:03:04.5000000", "-00:00:00.0000001".
    std::string ToString() const;
    // The same text written into buffer, which it then views; allocates nothing.
    using Text = std::array<char, 48>;
    std::string_view ToText(Text& buffer) const;
    // Reads the text ToString writes: hours of 1 or 2 digits (0-23), minutes and seconds of 2 digits
    // (0-59), 1 to 7 fraction digits. Anything else, or a value outside the tick range, gives nullopt.
    static std::optional<TimeSpan> Parse(std::string_view text);

private:
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

    std::int64_t ticks_ = 0;
};

} // namespace engine
