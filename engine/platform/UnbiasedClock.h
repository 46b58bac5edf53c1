#pragma once

#include "engine/platform/Clocks.h"
#include "engine/platform/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Wall time that does not follow changes of the device's clock: an anchor pairs a wall moment with a
// reading of the monotonic (boot-time) clock, and Now() is that moment plus the monotonic time elapsed
// since. Setting the system clock forward or back therefore leaves Now() where it was.
//
// Across runs: persist CurrentAnchor() (ToText gives one line) and hand it to Restore() at the next
// start. While the machine has not rebooted (same boot id), the monotonic clock still runs on the saved
// timeline, so Now() continues it and ignores whatever happened to the wall clock meanwhile. After a
// reboot the monotonic readings start again from zero; the clock then starts afresh from the wall
// clock, until a better time is known: AnchorAt() puts it on a given moment (a time server's), and
// without one ResumeFrom() goes on from the last moment saved on the lost timeline. A saved anchor
// whose moment is not plausible (PlausibleTime: a forged far-future time, say), or, within one boot,
// lies further ahead of the wall clock than the boot has lasted, is refused. Restore says which
// happened; it logs nothing.
//
// The monotonic clock counts from the boot (SystemMonotonicClock does): ResumeFrom relies on it.
//
// Used on the main thread; the clocks passed in must outlive it.
class UnbiasedClock {
public:
    struct Anchor {
        std::int64_t wallTicks = 0;  // the unbiased UTC moment (DateTime ticks) at monotonicSeconds
        std::string bootId;          // the boot the reading belongs to (a UUID, no spaces); "" when unknown
        double monotonicSeconds = 0; // IMonotonicClock::Seconds() at that moment

        // "<wallTicks> <bootId> <monotonicSeconds>", an unknown boot id written "-"; the seconds in
        // shortest round-trip form, so FromText(ToText()) gives the same anchor.
        std::string ToText() const;
        static std::optional<Anchor> FromText(std::string_view text);

        friend bool operator==(const Anchor&, const Anchor&) = default;
    };

    enum class Restored {
        SameBoot, // the saved timeline continues
        Rebooted, // another boot: anchored afresh on the wall clock
        Unusable, // a boot id is unknown or the anchor is impossible (an implausible moment, a reading
                  // in the monotonic future): anchored afresh on the wall clock
    };

    // Anchors on the wall clock now. bootId is the current boot's id (ReadSystemBootId by default;
    // tests pass their own).
    UnbiasedClock(const IWallClock& wall, const IMonotonicClock& monotonic, std::string bootId = ReadSystemBootId());

    // The unbiased moment, in UTC; clamped to the DateTime range.
    DateTime Now() const;
    // Now() shown in the device's current zone, for display.
    DateTime LocalNow() const { return Now().ToLocal(wall_.LocalOffsetMinutes()); }

    const Anchor& CurrentAnchor() const { return anchor_; }
    Restored Restore(const Anchor& saved);
    // From now on Now() continues from moment.
    void AnchorAt(DateTime moment);
    // When Restore lost the saved timeline and no better moment is known: Now() goes on from
    // lastMoment, the last moment saved on that timeline, plus the time that has certainly passed
    // since: after a reboot the whole boot so far; after a refused anchor of this boot what its
    // readings say passed since lastMoment, at most the boot so far; else none. The wall clock,
    // which the user sets, plays no part. Does nothing while the saved timeline is kept.
    void ResumeFrom(DateTime lastMoment);
    // True when Restore could not continue the saved timeline (a reboot, an unusable anchor) and
    // Now() follows the wall clock read instead, until AnchorAt gives a better moment.
    bool LostSavedTimeline() const { return lostSavedTimeline_; }

    // The kernel's id of this boot (/proc/sys/kernel/random/boot_id), or "" when it cannot be read.
    static std::string ReadSystemBootId();

private:
    void AnchorOnWall();
    Restored AnchorOnWallInstead(Restored why);

    const IWallClock& wall_;
    const IMonotonicClock& monotonic_;
    std::string bootId_;
    Anchor anchor_;
    bool lostSavedTimeline_ = false;
    bool rebooted_ = false;                   // why the timeline was lost: another boot
    std::optional<Anchor> refusedOfThisBoot_; // or an anchor of this boot that led the wall clock too far
};

} // namespace engine
