#pragma once

#include "engine/platform/DateTime.h"
#include "engine/platform/TimeSpan.h"

#include <time.h>

namespace engine {

// The device's calendar clock: whatever the user set it to, so it can jump either way.
class IWallClock {
public:
    virtual ~IWallClock() = default;
    virtual DateTime UtcNow() const = 0;
    // The device's time-zone offset from UTC at this moment, in minutes (east positive, within +-14:00).
    virtual int LocalOffsetMinutes() const = 0;

    // UtcNow shown in the device's zone; for display only, never for arithmetic.
    DateTime LocalNow() const { return UtcNow().ToLocal(LocalOffsetMinutes()); }
};

// Seconds since an arbitrary start; never goes back, and unaffected by changes of the wall clock.
class IMonotonicClock {
public:
    virtual ~IMonotonicClock() = default;
    virtual double Seconds() const = 0;
};

// The real calendar clock (CLOCK_REALTIME), shown in the zone of the process (TZ, else /etc/localtime).
class SystemWallClock final : public IWallClock {
public:
    // Clamped into years 1 to 9999, so a wildly wrong system clock cannot make it throw.
    DateTime UtcNow() const override;
    // tm_gmtoff of localtime_r for the current moment, rounded to minutes; TZ is re-read on each call.
    int LocalOffsetMinutes() const override;
};

// Seconds since the machine booted. CLOCK_BOOTTIME counts time spent suspended; where the kernel lacks it
// the clock falls back to CLOCK_MONOTONIC (which stops during suspend). Both count from boot, so readings
// taken by different processes of the same boot are on one timeline (UnbiasedClock relies on this).
class SystemMonotonicClock final : public IMonotonicClock {
public:
    SystemMonotonicClock();
    double Seconds() const override;
    bool CountsSuspendedTime() const { return clockId_ == CLOCK_BOOTTIME; }

private:
    clockid_t clockId_;
};

// A hand-driven clock for tests, both wall and monotonic. Advance moves both as real time passing does;
// SetUtcNow and ShiftWall move only the wall clock (the user changing the device's clock);
// SetLocalOffsetMinutes changes the zone.
class ManualClock final : public IWallClock, public IMonotonicClock {
public:
    explicit ManualClock(DateTime utcNow = DateTime::FromUtc(2026, 1, 1), double monotonicSeconds = 1000.0,
                         int localOffsetMinutes = 0);

    DateTime UtcNow() const override { return wall_; }
    int LocalOffsetMinutes() const override { return offsetMinutes_; }
    double Seconds() const override { return monotonic_; }

    // Real time passes on both clocks; a negative span throws std::invalid_argument.
    void Advance(TimeSpan span);
    void AdvanceSeconds(double seconds) { Advance(TimeSpan::FromSeconds(seconds)); }
    // Only the monotonic clock moves (for example the wall clock is pinned while time passes); >= 0.
    void AdvanceMonotonic(double seconds);

    // The user sets the wall clock to another moment, forward or back; the monotonic clock stays.
    void SetUtcNow(DateTime utcNow) { wall_ = utcNow.ToUtc(); }
    void ShiftWall(TimeSpan by) { wall_ = wall_ + by; }
    // Sets the monotonic reading outright, also backward, as a new boot does.
    void SetMonotonicSeconds(double seconds) { monotonic_ = seconds; }
    // Within +-14:00, else std::invalid_argument.
    void SetLocalOffsetMinutes(int minutes);

private:
    DateTime wall_;
    double monotonic_;
    int offsetMinutes_ = 0;
};

} // namespace engine
