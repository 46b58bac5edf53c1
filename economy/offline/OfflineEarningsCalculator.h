#pragma once

#include "engine/platform/DateTime.h"
#include "engine/platform/TimeSpan.h"

class ReferenceManager;

// What the courts earned while the game was away: the time since the last play time on the
// unbiased clock (so moving the system clock changes nothing), capped at 2 hours, or 12 hours with
// the manager, paid at a fifth of the live income.
class OfflineEarningsCalculator {
public:
    static constexpr double RewardedTimeBySecond = 7200.0;
    static constexpr double RewardedTimeWithTheManagerSecond = 43200.0;
    static constexpr double RewardRatio = 0.20000000298023224; // the single-precision 0.2

    explicit OfflineEarningsCalculator(ReferenceManager& referenceManager);

    // Measures the time away: unbiased now minus the saved last play time. A last play time in the
    // future of the clock counts as no time away.
    void GetOfflineTimeBySeconds();
    // The capped time away. The cap is taken from the measured time each time, so asking again
    // gives the same answer and keeps the exceeded mark.
    engine::TimeSpan OfflineTimeSpanLimited();
    double OfflineTimeBySecondLimited();
    // Cash: capped seconds x final income per second x the reward ratio x the fame milestone.
    double CalculateEarnings();
    // XP: capped seconds x XP per second x the reward ratio, the part of the absence that fell in a
    // double-XP window counted at the campaign ratio.
    double CalculateXpEarnings();

    bool IsOfflineTimeExceededMax = false;
    double extraCashFromTheManager = 0;
    double extraTimeFromTheManager = 0;
    engine::TimeSpan offlineTimeSpan;
    double offlineTimeBySecond = 0; // the measured seconds, uncapped

private:
    // The seconds of [lastPlayTime, now] that fall in the double-XP window; 0 without a window.
    double DoubleXpSecondsOfAbsence() const;

    ReferenceManager* referenceManager;
    engine::DateTime measuredFrom;
    engine::DateTime measuredAt;
};
