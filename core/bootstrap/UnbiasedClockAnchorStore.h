#pragma once

namespace engine {
class PreferenceStore;
class UnbiasedClock;
} // namespace engine

// Keeps the unbiased clock on one timeline across runs: the anchor saved by an earlier run is
// restored at start, and the anchor in use is written back for the next save to make durable.
// While the machine has not rebooted, moving the system clock between runs does not move the time.
class UnbiasedClockAnchorStore {
public:
    static constexpr const char* Key = "unbiasedClockAnchor";

    static void RestoreAndKeep(engine::PreferenceStore& store, engine::UnbiasedClock& clock);
    // Writes the anchor in use, after the clock was put on a better moment.
    static void Keep(engine::PreferenceStore& store, const engine::UnbiasedClock& clock);
};
