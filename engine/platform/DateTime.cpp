#include "engine/platform/DateTime.h"

#include "engine/platform/TextScan.h"

#include <cstdlib>
#include <stdexcept>

namespace engine {

namespace {

constexpr int DaysBeforeMonth[2][13] = {
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366},
};

constexpr std::int64_t DaysPer400Years = 146'097;
constexpr std::int64_t DaysPer100Years = 36'524;
constexpr std::int64_t DaysPer4Years = 1'461;

bool InRange(std::int64_t ticks) { return ticks >= DateTime::MinTicks && ticks <= DateTime::MaxTicks; }

// Days from 0001-01-01 to the given valid date.
std::int64_t DaysFromCivil(int year, int month, int day) {
    const std::int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400 + DaysBeforeMonth[DateTime::IsLeapYear(year)][month - 1] + day - 1;
}

struct Civil {
    int year;
    int month;
    int day;
    int dayOfYear; // 1-based
};

// The date of a day number counted from 0001-01-01 (0 <= days < 3,652,059).
Civil CivilFromDays(std::int64_t days) {
    std::int64_t n = days;
    const std::int64_t y400 = n / DaysPer400Years;
    n -= y400 * DaysPer400Years;
    std::int64_t y100 = n / DaysPer100Years;
    if (y100 == 4) y100 = 3; // the last day of a 400-year cycle
    n -= y100 * DaysPer100Years;
    const std::int64_t y4 = n / DaysPer4Years;
    n -= y4 * DaysPer4Years;
    std::int64_t y1 = n / 365;
    if (y1 == 4) y1 = 3; // the last day of a leap year
    n -= y1 * 365;

    Civil civil{};
    civil.year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    civil.dayOfYear = static_cast<int>(n) + 1;
    const int* before = DaysBeforeMonth[DateTime::IsLeapYear(civil.year)];
    int month = 1;
    while (n >= before[month]) ++month;
    civil.month = month;
    civil.day = static_cast<int>(n - before[month - 1]) + 1;
    return civil;
}

void CheckOffset(int offsetMinutes) {
    if (offsetMinutes < -DateTime::MaxOffsetMinutes || offsetMinutes > DateTime::MaxOffsetMinutes)
        throw std::invalid_argument("DateTime: offset beyond +-14:00");
}

} // namespace

bool DateTime::IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) return 0;
    const int* before = DaysBeforeMonth[IsLeapYear(year)];
    return before[month] - before[month - 1];
}

bool DateTime::IsValidDate(int year, int month, int day) {
    return year >= 1 && year <= 9999 && day >= 1 && day <= DaysInMonth(year, month);
}

DateTime DateTime::FromTicks(std::int64_t utcTicks) {
    if (!InRange(utcTicks)) throw std::out_of_range("DateTime: ticks outside years 1 to 9999");
    return DateTime(utcTicks, 0, DateTimeKind::Utc);
}

DateTime DateTime::FromUtc(int year, int month, int day, int hour, int minute, int second,
                           std::int64_t fractionTicks) {
    if (!IsValidDate(year, month, day)) throw std::out_of_range("DateTime: no such date");
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || fractionTicks < 0 ||
        fractionTicks >= TimeSpan::TicksPerSecond)
        throw std::out_of_range("DateTime: no such time of day");
    const std::int64_t ticks = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay +
                               hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
                               second * TimeSpan::TicksPerSecond + fractionTicks;
    return DateTime(ticks, 0, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    // Years 1 to 9999 are -62,135,596,800 to 253,402,300,799 s; checking first keeps the product in range.
    constexpr std::int64_t minSeconds = -UnixEpochTicks / TimeSpan::TicksPerSecond;
    constexpr std::int64_t maxSeconds = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
    if (seconds < minSeconds || seconds > maxSeconds) throw std::out_of_range("DateTime: Unix time outside years 1 to 9999");
    return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, 0, DateTimeKind::Utc);
}

std::int64_t DateTime::ToUnixSeconds() const {
    const std::int64_t sinceEpoch = utcTicks_ - UnixEpochTicks;
    std::int64_t seconds = sinceEpoch / TimeSpan::TicksPerSecond;
    if (sinceEpoch % TimeSpan::TicksPerSecond < 0) --seconds; // round down before 1970
    return seconds;
}

DateTime DateTime::Shown(std::int64_t utcTicks, int offsetMinutes, DateTimeKind kind) {
    if (!InRange(utcTicks + std::int64_t{offsetMinutes} * TimeSpan::TicksPerMinute))
        return DateTime(utcTicks, 0, DateTimeKind::Utc);
    return DateTime(utcTicks, offsetMinutes, kind);
}

DateTime DateTime::ToLocal(int offsetMinutes) const {
    CheckOffset(offsetMinutes);
    return Shown(utcTicks_, offsetMinutes, DateTimeKind::Local);
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    std::int64_t result = 0;
    if (__builtin_add_overflow(utcTicks_, ticks, &result) || !InRange(result))
        throw std::overflow_error("DateTime: result outside years 1 to 9999");
    return Shown(result, offsetMinutes_, kind_);
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Any representable TimeSpan that misses the range fails in AddTicks; larger ones fail here.
    return AddTicks(TimeSpan::FromSeconds(seconds).Ticks());
}

DateTime DateTime::operator-(TimeSpan span) const {
    if (span.Ticks() == INT64_MIN) throw std::overflow_error("DateTime: result outside years 1 to 9999");
    return AddTicks(-span.Ticks());
}

int DateTime::Year() const { return CivilFromDays(LocalTicks() / TimeSpan::TicksPerDay).year; }
int DateTime::Month() const { return CivilFromDays(LocalTicks() / TimeSpan::TicksPerDay).month; }
int DateTime::Day() const { return CivilFromDays(LocalTicks() / TimeSpan::TicksPerDay).day; }
int DateTime::DayOfYear() const { return CivilFromDays(LocalTicks() / TimeSpan::TicksPerDay).dayOfYear; }
int DateTime::Hour() const { return static_cast<int>(LocalTicks() / TimeSpan::TicksPerHour % 24); }
int DateTime::Minute() const { return static_cast<int>(LocalTicks() / TimeSpan::TicksPerMinute % 60); }
int DateTime::Second() const { return static_cast<int>(LocalTicks() / TimeSpan::TicksPerSecond % 60); }
int DateTime::Millisecond() const { return static_cast<int>(LocalTicks() / TimeSpan::TicksPerMillisecond % 1000); }
std::int64_t DateTime::FractionTicks() const { return LocalTicks() % TimeSpan::TicksPerSecond; }
TimeSpan DateTime::TimeOfDay() const { return TimeSpan::FromTicks(LocalTicks() % TimeSpan::TicksPerDay); }

DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<engine::DayOfWeek>((LocalTicks() / TimeSpan::TicksPerDay + 1) % 7);
}

std::string DateTime::ToString() const {
    Text buffer;
    return std::string(ToText(buffer));
}

namespace {
// Writes value as exactly width decimal digits (value is never wider) and returns the end.
char* Digits(char* out, std::int64_t value, int width) {
    for (int i = width - 1; i >= 0; --i) {
        out[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    return out + width;
}
} // namespace

std::string_view DateTime::ToText(Text& buffer) const {
    // Written digit by digit: saved records hold dates, and this is on the save path.
    const std::int64_t local = LocalTicks();
    const Civil civil = CivilFromDays(local / TimeSpan::TicksPerDay);
    const std::int64_t inDay = local % TimeSpan::TicksPerDay;
    char* out = buffer.data();
    out = Digits(out, civil.year, 4);
    *out++ = '-';
    out = Digits(out, civil.month, 2);
    *out++ = '-';
    out = Digits(out, civil.day, 2);
    *out++ = 'T';
    out = Digits(out, inDay / TimeSpan::TicksPerHour, 2);
    *out++ = ':';
    out = Digits(out, inDay / TimeSpan::TicksPerMinute % 60, 2);
    *out++ = ':';
    out = Digits(out, inDay / TimeSpan::TicksPerSecond % 60, 2);
    *out++ = '.';
    out = Digits(out, inDay % TimeSpan::TicksPerSecond, 7);
    if (kind_ != DateTimeKind::Unspecified) {
        const int magnitude = std::abs(offsetMinutes_);
        *out++ = offsetMinutes_ < 0 ? '-' : '+';
        out = Digits(out, magnitude / 60, 2);
        *out++ = ':';
        out = Digits(out, magnitude % 60, 2);
    }
    return std::string_view(buffer.data(), static_cast<std::size_t>(out - buffer.data()));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    text_scan::Scanner in(text);
    const auto year = in.Digits(4, 4);
    if (!year || !in.Accept('-')) return std::nullopt;
    const auto month = in.Digits(2, 2);
    if (!month || !in.Accept('-')) return std::nullopt;
    const auto day = in.Digits(2, 2);
    if (!day || !in.Accept('T')) return std::nullopt;
    const auto hour = in.Digits(2, 2);
    if (!hour || !in.Accept(':')) return std::nullopt;
    const auto minute = in.Digits(2, 2);
    if (!minute || !in.Accept(':')) return std::nullopt;
    const auto second = in.Digits(2, 2);
    if (!second) return std::nullopt;
    std::uint64_t fraction = 0;
    if (in.Accept('.')) {
        const auto f = in.Fraction7();
        if (!f) return std::nullopt;
        fraction = *f;
    }

    DateTimeKind kind = DateTimeKind::Unspecified;
    int offset = 0;
    if (in.Accept('Z')) {
        kind = DateTimeKind::Utc;
    } else if (const char signChar = in.Peek(); signChar == '+' || signChar == '-') {
        in.Accept(signChar);
        const int sign = signChar == '-' ? -1 : 1;
        const auto offsetHours = in.Digits(2, 2);
        if (!offsetHours || !in.Accept(':')) return std::nullopt;
        const auto offsetMinutes = in.Digits(2, 2);
        if (!offsetMinutes || *offsetMinutes > 59) return std::nullopt;
        offset = sign * static_cast<int>(*offsetHours * 60 + *offsetMinutes);
        if (offset < -MaxOffsetMinutes || offset > MaxOffsetMinutes) return std::nullopt;
        kind = offset == 0 ? DateTimeKind::Utc : DateTimeKind::Local;
    }
    if (!in.AtEnd()) return std::nullopt;

    const int y = static_cast<int>(*year), mo = static_cast<int>(*month), d = static_cast<int>(*day);
    if (!IsValidDate(y, mo, d) || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
    const std::int64_t local = DaysFromCivil(y, mo, d) * TimeSpan::TicksPerDay +
                               static_cast<std::int64_t>(*hour) * TimeSpan::TicksPerHour +
                               static_cast<std::int64_t>(*minute) * TimeSpan::TicksPerMinute +
                               static_cast<std::int64_t>(*second) * TimeSpan::TicksPerSecond +
                               static_cast<std::int64_t>(fraction);
    const std::int64_t utc = local - std::int64_t{offset} * TimeSpan::TicksPerMinute;
    if (!InRange(utc)) return std::nullopt;
    return DateTime(utc, offset, kind);
}

} // namespace engine
