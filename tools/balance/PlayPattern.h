#pragma once

#include <array>

// How the player plays: without a stop, or three 20-minute sessions a day with the game away
// (offline earnings) in between.
enum class PlayPattern { Continuous, ThreeSessionsADay };

// When a run reached its milestones, in seconds of play (frames run); -1 when not reached.
struct MilestoneTimes {
    static constexpr int kCourts = 5;
    double firstUpgrade = -1; // the first stat upgrade round or court part
    std::array<double, kCourts> courtUnlocked{-1, -1, -1, -1, -1};
    std::array<int, kCourts> courtDay{};     // the day of play it came on (sessions)
    double longestQuietOnFirstCourts = 0;    // the longest play with nothing affordable before court 3
    double quietEndsAt = 0;                  // when that stretch ended
    double played = 0;                       // play at the end of the run
    int days = 0;                            // days at the end of the run (sessions)
    long tappedBaskets = 0;                  // baskets of the player the user controls
    double offlineCash = 0;                  // paid by the offline earnings offer, all told
    bool started = false;                    // the first session came up
};

struct RunLimits {
    double tapsPerSecond = 2;
    double continuousHours = 120; // play
    int sessionDays = 30;
};

// Plays the real game from its first session in the given pattern until the last court is
// unlocked or the limit is reached.
MilestoneTimes RunPattern(PlayPattern pattern, const RunLimits& limits);
