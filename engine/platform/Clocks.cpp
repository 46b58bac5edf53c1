#include "engine/platform/Clocks.h"

#include <ctime>
#include <stdexcept>

namespace engine {

DateTime SystemWallClock::UtcNow() const {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    constexpr std::int64_t minSeconds = -DateTime::UnixEpochTicks / TimeSpan::TicksPerSecond;
    constexpr std::int64_t maxSeconds = (DateTime::MaxTicks - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond;
    const std::int64_t seconds = now.tv_sec;
    if (seconds < minSeconds) return DateTime::MinValue();
    if (seconds > maxSeconds) return DateTime::MaxValue();
    return DateTime::FromUnixSeconds(seconds).AddTicks(now.tv_nsec / 100);
}

int SystemWallClock::LocalOffsetMinutes() const {
    tzset(); // localtime_r alone may keep a zone read earlier in the run
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) return 0;
    // Offsets of whole seconds only occur in historical zones; round to the nearest minute.
    const long seconds = local.tm_gmtoff;
    int minutes = static_cast<int>((seconds >= 0 ? seconds + 30 : seconds - 30) / 60);
    if (minutes > DateTime::MaxOffsetMinutes) minutes = DateTime::MaxOffsetMinutes;
    if (minutes < -DateTime::MaxOffsetMinutes) minutes = -DateTime::MaxOffsetMinutes;
    return minutes;
}

SystemMonotonicClock::SystemMonotonicClock() : clockId_(CLOCK_BOOTTIME) {
    timespec probe{};
    if (clock_gettime(CLOCK_BOOTTIME, &probe) != 0) clockId_ = CLOCK_MONOTONIC;
}

double SystemMonotonicClock::Seconds() const {
    timespec now{};
    clock_gettime(clockId_, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

ManualClock::ManualClock(DateTime utcNow, double monotonicSeconds, int localOffsetMinutes)
    : wall_(utcNow.ToUtc()), monotonic_(monotonicSeconds) {
    SetLocalOffsetMinutes(localOffsetMinutes);
}

void ManualClock::Advance(TimeSpan span) {
    if (span < TimeSpan::Zero()) throw std::invalid_argument("ManualClock::Advance: time does not run backward");
    wall_ = wall_ + span;
    monotonic_ += span.TotalSeconds();
}

void ManualClock::AdvanceMonotonic(double seconds) {
    if (!(seconds >= 0)) throw std::invalid_argument("ManualClock::AdvanceMonotonic: time does not run backward");
    monotonic_ += seconds;
}

void ManualClock::SetLocalOffsetMinutes(int minutes) {
    if (minutes < -DateTime::MaxOffsetMinutes || minutes > DateTime::MaxOffsetMinutes)
        throw std::invalid_argument("ManualClock: offset beyond +-14:00");
    offsetMinutes_ = minutes;
}

} // namespace engine
