#pragma once

#include "engine/platform/DateTime.h"
#include "engine/platform/TimeSpan.h"

#include <optional>

// The moments the game has saved, on its two clocks: the ends of the saved countdowns and the
// double-XP campaign's start on the online clock; the last play and the courts' last visits on the
// unbiased clock. When the time server shows that a clock was fast, they move back with it, so
// that what was left of a countdown is still left and no absence grows by the error.
class SavedMoments {
public:
    // The last moment the game was played, on the unbiased clock; none when it never was (or the
    // saved moment cannot be a real one).
    static std::optional<engine::DateTime> LastPlayed();

    static void ShiftOnlineMoments(engine::TimeSpan by);
    static void ShiftUnbiasedMoments(engine::TimeSpan by);
};
