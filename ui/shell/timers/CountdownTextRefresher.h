#pragma once

#include "engine/platform/TimeSpan.h"

class TimerUIElements;

// Which pair of units a countdown shows, named after the smaller one: Hour shows days and hours,
// Minute hours and minutes, Second minutes and seconds. Day is never chosen.
enum class SmallestUnitInTime { Day = 0, Hour = 1, Minute = 2, Second = 3 };

// The text side shared by the countdown setters: which pair of units fits the remaining time, and
// rewriting only the numbers that can have changed. The numbers roll the pair over by themselves:
// a countdown shown in hours and minutes turns to minutes and seconds once below an hour.
// Exactly one hour reads 01 hour 00 minutes and exactly one day 01 day 00 hours.
class CountdownTextRefresher {
public:
    static constexpr float kFractionUsed = 3500;

    SmallestUnitInTime currentSmallestUnit = SmallestUnitInTime::Second;
    float updateInSecond = 1; // refresh period: 60 s, or 1 s while seconds show
    float timer = 0;          // seconds since the last refresh
    float fraction = 0;       // seconds until the remaining time crosses the pair's lower bound

    // Chooses the pair for remaining and writes both numbers and words; a negative time changes
    // nothing, so the last text stays.
    void ChangeSmallestUnit(engine::TimeSpan remaining, TimerUIElements& texts);
    // Rewrites the numbers of the current pair, choosing the pair again where they roll over.
    // writeSeconds false keeps the seconds number as it is (its panel is hidden).
    void UpdateText(engine::TimeSpan remaining, TimerUIElements& texts, bool writeSeconds);

private:
    void MinuteCheck(engine::TimeSpan remaining, TimerUIElements& texts);
    void HourCheck(engine::TimeSpan remaining, TimerUIElements& texts);
    void WriteDays(engine::TimeSpan remaining, TimerUIElements& texts) const;
    void WriteHours(engine::TimeSpan remaining, TimerUIElements& texts) const;
    void WriteMinutes(engine::TimeSpan remaining, TimerUIElements& texts) const;
    void WriteSeconds(engine::TimeSpan remaining, TimerUIElements& texts) const;
};
