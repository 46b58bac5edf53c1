/*
 * Shows a countdown as two numbers with units, either days and hours, hours and minutes, or
 * minutes and seconds, and moves to a finer pair as time runs out. ChangeSmallestUnit picks the
 * pair and writes all four texts; UpdateText then touches only the numbers that may have changed.
 * It goes by rollover: a minutes part of 59 or an hours part of 23 suggests that the next larger
 * number has just dropped, so that one is checked as well. The stored unit decides which slot each
 * Write method fills.
 */
#include "ui/shell/timers/CountdownTextRefresher.h"

#include "core/text/StringHelper.h"
#include "ui/shell/timers/TimerUIElements.h"

namespace {
constexpr double kDay = 86400, kHour = 3600, kMinute = 60;
} // namespace

void CountdownTextRefresher::ChangeSmallestUnit(engine::TimeSpan remaining, TimerUIElements& texts) {
    // 90000 seconds give 1 day and 1 hour, and 5400 give 1 hour and 30 minutes. A negative
    // remainder matches no branch, so the unit and the texts stay as they were.
    const double s = remaining.TotalSeconds();
    if (s >= kDay) {
        currentSmallestUnit = SmallestUnitInTime::Hour;
        updateInSecond = 60;
        fraction = static_cast<float>(s - kDay);
        texts.SetFirstTimeText(remaining.Days());
        texts.SetSecondTimeText(remaining.Hours());
        texts.SetFirstUnitText(StringHelper::DayLocalizedString());
        texts.SetSecondUnitText(StringHelper::HourLocalizedString());
    } else if (s >= kHour) {
        currentSmallestUnit = SmallestUnitInTime::Minute;
        updateInSecond = 60;
        fraction = static_cast<float>(s - kHour);
        texts.SetFirstTimeText(remaining.Hours());
        texts.SetSecondTimeText(remaining.Minutes());
        texts.SetFirstUnitText(StringHelper::HourLocalizedString());
        texts.SetSecondUnitText(StringHelper::MinuteLocalizedString());
    } else if (s >= 0) {
        currentSmallestUnit = SmallestUnitInTime::Second;
        updateInSecond = 1;
        fraction = static_cast<float>(s - kMinute);
        texts.SetFirstTimeText(remaining.Minutes());
        texts.SetSecondTimeText(remaining.Seconds());
        texts.SetFirstUnitText(StringHelper::MinuteLocalizedString());
        texts.SetSecondUnitText(StringHelper::SecondLocalizedString());
    }
}

void CountdownTextRefresher::UpdateText(engine::TimeSpan remaining, TimerUIElements& texts, bool writeSeconds) {
    switch (currentSmallestUnit) {
    case SmallestUnitInTime::Second:
        // From 58 on, so that a refresh that skips a second near the turn of the minute still
        // brings the minutes number along.
        if (remaining.Seconds() > 57) MinuteCheck(remaining, texts);
        // Without writeSeconds only the seconds number is left out; the minutes above still
        // follow.
        if (writeSeconds) WriteSeconds(remaining, texts);
        break;
    case SmallestUnitInTime::Minute: MinuteCheck(remaining, texts); break;
    case SmallestUnitInTime::Hour: HourCheck(remaining, texts); break;
    case SmallestUnitInTime::Day: break;
    }
}

void CountdownTextRefresher::MinuteCheck(engine::TimeSpan remaining, TimerUIElements& texts) {
    // Going from 2:00:00 to 1:59:59 leaves 59 minutes, so the hours need a look too. The second
    // branch catches a countdown below one hour whose 59th minute was missed between two
    // refreshes.
    if (remaining.Minutes() == 59)
        HourCheck(remaining, texts);
    else if (remaining.TotalSeconds() < kHour)
        ChangeSmallestUnit(remaining, texts);
    WriteMinutes(remaining, texts);
}

void CountdownTextRefresher::HourCheck(engine::TimeSpan remaining, TimerUIElements& texts) {
    if (remaining.Hours() == 23) {
        // When 24:00:00 becomes 23:59:59, the pair changes to hours and minutes. WriteDays then
        // does nothing, as the unit is no longer Hour, and WriteHours fills the first slot. With 1
        // day and 23 hours left the unit stays, and both numbers are written.
        if (remaining.TotalSeconds() < kDay) ChangeSmallestUnit(remaining, texts);
        WriteDays(remaining, texts);
    } else if (remaining.TotalSeconds() < kHour) {
        ChangeSmallestUnit(remaining, texts);
    }
    WriteHours(remaining, texts);
}

void CountdownTextRefresher::WriteDays(engine::TimeSpan remaining, TimerUIElements& texts) const {
    if (currentSmallestUnit == SmallestUnitInTime::Hour) texts.SetFirstTimeText(remaining.Days());
}

void CountdownTextRefresher::WriteHours(engine::TimeSpan remaining, TimerUIElements& texts) const {
    if (currentSmallestUnit == SmallestUnitInTime::Minute)
        texts.SetFirstTimeText(remaining.Hours());
    else if (currentSmallestUnit == SmallestUnitInTime::Hour)
        texts.SetSecondTimeText(remaining.Hours());
}

// Minutes stand first beside seconds and second beside hours; while days are shown they are not
// written at all.
void CountdownTextRefresher::WriteMinutes(engine::TimeSpan remaining, TimerUIElements& texts) const {
    if (currentSmallestUnit == SmallestUnitInTime::Second)
        texts.SetFirstTimeText(remaining.Minutes());
    else if (currentSmallestUnit == SmallestUnitInTime::Minute)
        texts.SetSecondTimeText(remaining.Minutes());
}

void CountdownTextRefresher::WriteSeconds(engine::TimeSpan remaining, TimerUIElements& texts) const {
    if (currentSmallestUnit == SmallestUnitInTime::Second) texts.SetSecondTimeText(remaining.Seconds());
}
