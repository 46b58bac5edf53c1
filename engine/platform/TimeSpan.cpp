#include "engine/platform/TimeSpan.h"

#include "engine/platform/TextScan.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

TimeSpan FromUnits(double value, std::int64_t ticksPerUnit, const char* what) {
    if (std::isnan(value)) throw std::invalid_argument(std::string(what) + ": NaN is not a time span");
    const double ticks = std::round(value * static_cast<double>(ticksPerUnit));
    // 2^63 itself is already out of range; every double below it converts exactly.
    if (!(ticks >= -0x1p63 && ticks < 0x1p63)) throw std::overflow_error(std::string(what) + ": time span out of range");
    return TimeSpan::FromTicks(static_cast<std::int64_t>(ticks));
}

} // namespace

TimeSpan TimeSpan::FromDays(double days) { return FromUnits(days, TicksPerDay, "TimeSpan::FromDays"); }
TimeSpan TimeSpan::FromHours(double hours) { return FromUnits(hours, TicksPerHour, "TimeSpan::FromHours"); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return FromUnits(minutes, TicksPerMinute, "TimeSpan::FromMinutes"); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return FromUnits(seconds, TicksPerSecond, "TimeSpan::FromSeconds"); }
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return FromUnits(milliseconds, TicksPerMillisecond, "TimeSpan::FromMilliseconds");
}

TimeSpan TimeSpan::operator-() const {
    if (ticks_ == INT64_MIN) throw std::overflow_error("TimeSpan: the negation of MinValue is out of range");
    return TimeSpan(-ticks_);
}

TimeSpan& TimeSpan::operator+=(TimeSpan other) {
    if (__builtin_add_overflow(ticks_, other.ticks_, &ticks_)) throw std::overflow_error("TimeSpan: sum out of range");
    return *this;
}

TimeSpan& TimeSpan::operator-=(TimeSpan other) {
    if (__builtin_sub_overflow(ticks_, other.ticks_, &ticks_))
        throw std::overflow_error("TimeSpan: difference out of range");
    return *this;
}

std::string TimeSpan::ToString() const {
    Text buffer;
    return std::string(ToText(buffer));
}

std::string_view TimeSpan::ToText(Text& buffer) const {
    // The magnitude as unsigned, so that MinValue (-2^63) prints too.
    const std::uint64_t magnitude =
        ticks_ < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(ticks_) : static_cast<std::uint64_t>(ticks_);
    const auto perDay = static_cast<std::uint64_t>(TicksPerDay);
    const std::uint64_t days = magnitude / perDay;
    const std::uint64_t inDay = magnitude % perDay;
    // Written digit by digit: saved countdowns hold spans, and this is on the save path.
    auto digits = [](char* out, std::uint64_t value, int width) {
        for (int i = width - 1; i >= 0; --i, value /= 10) out[i] = static_cast<char>('0' + value % 10);
        return out + width;
    };
    char* out = buffer.data();
    if (ticks_ < 0) *out++ = '-';
    if (days != 0) {
        out = std::to_chars(out, buffer.data() + buffer.size(), days).ptr;
        *out++ = '.';
    }
    out = digits(out, inDay / TicksPerHour, 2);
    *out++ = ':';
    out = digits(out, inDay / TicksPerMinute % 60, 2);
    *out++ = ':';
    out = digits(out, inDay / TicksPerSecond % 60, 2);
    if (const std::uint64_t fraction = inDay % TicksPerSecond; fraction != 0) {
        *out++ = '.';
        out = digits(out, fraction, 7);
    }
    return std::string_view(buffer.data(), static_cast<std::size_t>(out - buffer.data()));
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    text_scan::Scanner in(text);
    const bool negative = in.Accept('-');

    // Either "d." before the hours or the hours themselves; up to 8 digits cover every day count.
    const std::size_t firstStart = in.Position();
    auto first = in.Digits(1, 8);
    if (!first) return std::nullopt;
    const std::size_t firstLength = in.Position() - firstStart;
    std::uint64_t days = 0;
    std::uint64_t hours = *first;
    if (in.Accept('.')) {
        days = *first;
        auto h = in.Digits(1, 2);
        if (!h) return std::nullopt;
        hours = *h;
    } else if (firstLength > 2) {
        return std::nullopt; // more than two hour digits without a day part
    }
    if (!in.Accept(':')) return std::nullopt;
    auto minutes = in.Digits(2, 2);
    if (!minutes || !in.Accept(':')) return std::nullopt;
    auto seconds = in.Digits(2, 2);
    if (!seconds) return std::nullopt;
    std::uint64_t fraction = 0;
    if (in.Accept('.')) {
        auto f = in.Fraction7();
        if (!f) return std::nullopt;
        fraction = *f;
    }
    if (!in.AtEnd() || hours > 23 || *minutes > 59 || *seconds > 59) return std::nullopt;

    const std::uint64_t magnitude = days * TicksPerDay + hours * TicksPerHour + *minutes * TicksPerMinute +
                                    *seconds * TicksPerSecond + fraction;
    const std::uint64_t limit = negative ? (std::uint64_t{1} << 63) : static_cast<std::uint64_t>(INT64_MAX);
    if (magnitude > limit) return std::nullopt;
    // Two's complement: 0 - 2^63 as unsigned converts to INT64_MIN.
    return FromTicks(negative ? static_cast<std::int64_t>(std::uint64_t{0} - magnitude)
                              : static_cast<std::int64_t>(magnitude));
}

} // namespace engine
