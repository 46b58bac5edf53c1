/*
 * Keeps a saved countdown running without end. At start-up a countdown that is not in the list is
 * created and one at zero is dealt with and restarted; later the done event leads to the same
 * restart. NORMAL takes its new end from the countdown's length, DAILY and WEEKLY from
 * NextResetMoment, and MoveEnd stores it.
 */
#include "ui/shell/timers/UnbiasedTimerInfiniteUI_BASE.h"

#include "core/bootstrap/OnlineTime.h"
#include "core/bootstrap/UnbiasedTimerObject.h"

#include <cmath>

namespace {

constexpr double kDaySeconds = 86400;
constexpr double kMinutesPerDay = 1440;

engine::DateTime AtTimeOfDay(engine::DateTime day, int hour, int minute) {
    return engine::DateTime::FromUtc(day.Year(), day.Month(), day.Day(), hour, minute, 0);
}

// Shifts by ticks, so month and year ends roll over before AtTimeOfDay takes the date apart.
engine::DateTime AddDays(engine::DateTime t, int days) { return t.AddTicks(days * engine::TimeSpan::TicksPerDay); }

double MinutesOfDay(engine::DateTime t) { return t.Hour() * 60 + t.Minute() + t.Second() / 60.0; }

} // namespace

void UnbiasedTimerInfiniteUI_BASE::FindAndGetUnbiasedObjectFromManagerAndReferenceItToMyObject(
    UnbiasedTimerManager& manager) {
    UnbiasedTimerUI_BASE::FindAndGetUnbiasedObjectFromManagerAndReferenceItToMyObject(manager);
    if (!savedUnbiasedTimedObject) {
        StartFirstTime();
    } else if (savedUnbiasedTimedObject->IsTimerZero()) {
        DealWithProxiesWhenTimeIsDone();
        ResetInfiniteTimer();
    }
}

void UnbiasedTimerInfiniteUI_BASE::StartFirstTime() {
    // The countdown must exist before MoveEnd writes to it. NORMAL keeps the end that follows from
    // _secondsToAddForTimer.
    AddUnbiasedTimedObjectToList();
    if (infiniteUnbiasedTimerType != InfiniteUnbiasedTimerType::NORMAL)
        MoveEnd(NextResetMoment(OnlineTime::Now()));
}

// The text shows the moved end at once rather than after its next period.
void UnbiasedTimerInfiniteUI_BASE::MoveEnd(engine::DateTime end) {
    savedUnbiasedTimedObject->SetUnbiasedTimerEndTimestamp(end);
    if (textSetter) textSetter->UpdateTimer();
}

void UnbiasedTimerInfiniteUI_BASE::ResetInfiniteTimer() {
    const engine::DateTime now = OnlineTime::Now();
    const double length = _secondsToAddForTimer;
    // Read before MoveEnd replaces the old end. With a length of 3600 and 4000 s elapsed, fmod
    // gives 400 and next is 3200, so the new end lies 7200 s after the old one.
    const double elapsed = (now - savedUnbiasedTimedObject->UnbiasedTimerEndTimestamp()).TotalSeconds();
    double next = length;
    // On the grid of its length: the next end falls a whole number of periods after the old one.
    if (elapsed >= 0 && length > 0) next = std::trunc(length - std::fmod(elapsed, length));
    // A countdown still IN_PROG passes through this call unchanged; MoveEnd sets its end either
    // way.
    AddUnbiasedTimedObjectToList();
    MoveEnd(infiniteUnbiasedTimerType == InfiniteUnbiasedTimerType::NORMAL ? now.AddSeconds(next) : NextResetMoment(now));
}

// A restart inside the reset minute's first second moves on to the next period instead of ending at
// the same moment again.
engine::DateTime UnbiasedTimerInfiniteUI_BASE::NextResetMoment(engine::DateTime now) const {
    switch (infiniteUnbiasedTimerType) {
    case InfiniteUnbiasedTimerType::DAILY: {
        // For a reset at 06:30, 390 minutes, 05:00 gives today and 06:30:00 already gives
        // tomorrow, because equality counts as passed.
        const bool passed = MinutesOfDay(now) >= resetAt_Hour * 60 + resetAt_Minute;
        return AtTimeOfDay(passed ? AddDays(now, 1) : now, resetAt_Hour, resetAt_Minute);
    }
    case InfiniteUnbiasedTimerType::WEEKLY: {
        const int weekday = static_cast<int>(now.DayOfWeek());
        const double nowInWeek = weekday * kMinutesPerDay + MinutesOfDay(now);
        const double resetInWeek = resetAt_Day * kMinutesPerDay + resetAt_Hour * 60 + resetAt_Minute;
        // For a reset on Monday 06:00 (1800) and now Wednesday 12:00 (5040), the reset has passed:
        // 7 days are added, then 1 - 3 = -2, which lands on Monday five days ahead.
        engine::DateTime day = resetInWeek <= nowInWeek ? AddDays(now, 7) : now;
        day = AddDays(day, resetAt_Day - weekday);
        return AtTimeOfDay(day, resetAt_Hour, resetAt_Minute);
    }
    case InfiniteUnbiasedTimerType::NORMAL: break;
    }
    return now;
}

// The limit ClampSavedEnd applies to a loaded countdown. DAILY and WEEKLY ends ignore
// _secondsToAddForTimer, so their limit is the whole period.
double UnbiasedTimerInfiniteUI_BASE::LongestRemainingSeconds() const {
    switch (infiniteUnbiasedTimerType) {
    case InfiniteUnbiasedTimerType::DAILY: return kDaySeconds;
    case InfiniteUnbiasedTimerType::WEEKLY: return 7 * kDaySeconds;
    case InfiniteUnbiasedTimerType::NORMAL: break;
    }
    return _secondsToAddForTimer;
}

void UnbiasedTimerInfiniteUI_BASE::EventManager_OnTimerIsDoneForUnbiasedObject(UnbiasedTimerObject* unbiasedTimerObject) {
    if (!IsHeld(unbiasedTimerObject)) return;
    CheckForUnbiasedTimerObjectStatus();
    ResetInfiniteTimer();
}
