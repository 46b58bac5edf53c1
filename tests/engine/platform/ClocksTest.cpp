#include "engine/platform/Clocks.h"
#include "engine/platform/UnbiasedClock.h"

#include <gtest/gtest.h>

#include <stdexcept>

using engine::DateTime;
using engine::ManualClock;
using engine::SystemMonotonicClock;
using engine::SystemWallClock;
using engine::TimeSpan;
using engine::UnbiasedClock;

namespace {

const DateTime Start = DateTime::FromUtc(2026, 12, 26, 9, 49, 55);
const char* const BootA = "5b1b2f3c-0d64-4d33-9f0e-6a8a5c3c1a01";
const char* const BootB = "0c7d4e21-9a7b-4f7e-8d2b-2c1f0e9d8b02";

} // namespace

TEST(SystemClocks, WallClockIsNearTheUnixClockAndHasASaneOffset) {
    SystemWallClock wall;
    const DateTime now = wall.UtcNow();
    EXPECT_EQ(now.Kind(), engine::DateTimeKind::Utc);
    EXPECT_NEAR(static_cast<double>(now.ToUnixSeconds()), static_cast<double>(std::time(nullptr)), 2.0);
    const int offset = wall.LocalOffsetMinutes();
    EXPECT_GE(offset, -DateTime::MaxOffsetMinutes);
    EXPECT_LE(offset, DateTime::MaxOffsetMinutes);
    EXPECT_EQ(wall.LocalNow().OffsetMinutes(), wall.LocalOffsetMinutes());
}

TEST(SystemClocks, MonotonicClockNeverGoesBack) {
    SystemMonotonicClock clock;
    double previous = clock.Seconds();
    EXPECT_GT(previous, 0.0); // counted from boot
    for (int i = 0; i < 10'000; ++i) {
        const double now = clock.Seconds();
        ASSERT_GE(now, previous);
        previous = now;
    }
}

TEST(SystemClocks, TheBootIdCanBeRead) {
    const std::string id = UnbiasedClock::ReadSystemBootId();
    // A Linux kernel always offers it; the format is a UUID.
    ASSERT_EQ(id.size(), 36u) << id;
    EXPECT_EQ(id, UnbiasedClock::ReadSystemBootId());
}

TEST(ManualClock, MovesTheTwoClocksAsAsked) {
    ManualClock clock(Start, 100.0, 180);
    EXPECT_EQ(clock.UtcNow(), Start);
    EXPECT_EQ(clock.Seconds(), 100.0);
    EXPECT_EQ(clock.LocalOffsetMinutes(), 180);
    EXPECT_EQ(clock.LocalNow().Hour(), 12);

    clock.AdvanceSeconds(2.5);
    EXPECT_EQ(clock.UtcNow(), Start.AddSeconds(2.5));
    EXPECT_EQ(clock.Seconds(), 102.5);

    clock.ShiftWall(-TimeSpan::FromDays(3)); // the user sets the clock back
    EXPECT_EQ(clock.UtcNow(), Start.AddSeconds(2.5) - TimeSpan::FromDays(3));
    EXPECT_EQ(clock.Seconds(), 102.5);

    clock.SetUtcNow(DateTime::FromUtc(2030, 1, 1).ToLocal(60));
    EXPECT_EQ(clock.UtcNow().Kind(), engine::DateTimeKind::Utc);
    EXPECT_EQ(clock.UtcNow(), DateTime::FromUtc(2030, 1, 1));

    clock.AdvanceMonotonic(1.0);
    EXPECT_EQ(clock.Seconds(), 103.5);
    EXPECT_EQ(clock.UtcNow(), DateTime::FromUtc(2030, 1, 1));

    clock.SetLocalOffsetMinutes(-300);
    EXPECT_EQ(clock.LocalNow().ToString(), "2029-12-31T19:00:00.0000000-05:00");
    clock.SetMonotonicSeconds(3.0); // a new boot
    EXPECT_EQ(clock.Seconds(), 3.0);

    EXPECT_THROW(clock.Advance(-TimeSpan::FromTicks(1)), std::invalid_argument);
    EXPECT_THROW(clock.AdvanceMonotonic(-1.0), std::invalid_argument);
    EXPECT_THROW(clock.SetLocalOffsetMinutes(15 * 60), std::invalid_argument);
}

TEST(UnbiasedClock, FollowsRealTimeButNotChangesOfTheWallClock) {
    ManualClock clock(Start, 500.0);
    UnbiasedClock unbiased(clock, clock, BootA);
    EXPECT_EQ(unbiased.Now(), Start);

    clock.AdvanceSeconds(60);
    EXPECT_EQ(unbiased.Now(), Start.AddSeconds(60));

    clock.ShiftWall(TimeSpan::FromDays(2)); // forward
    EXPECT_EQ(unbiased.Now(), Start.AddSeconds(60));
    clock.ShiftWall(-TimeSpan::FromDays(30)); // and far back
    EXPECT_EQ(unbiased.Now(), Start.AddSeconds(60));
    clock.SetUtcNow(DateTime::FromUtc(1999, 1, 1));
    clock.AdvanceSeconds(0.25);
    EXPECT_EQ(unbiased.Now(), Start.AddSeconds(60.25));

    // A change of zone only changes the display.
    clock.SetLocalOffsetMinutes(-330);
    EXPECT_EQ(unbiased.Now(), Start.AddSeconds(60.25));
    EXPECT_EQ(unbiased.LocalNow().OffsetMinutes(), -330);
    EXPECT_EQ(unbiased.LocalNow(), unbiased.Now());
}

TEST(UnbiasedClock, ContinuesTheSavedTimelineWithinOneBoot) {
    // Run 1, in a boot eight days old: anchored at Start, runs ten minutes, saves its anchor as text.
    constexpr double EightDays = 8 * 86'400.0;
    ManualClock clock(Start, EightDays);
    std::string saved;
    {
        UnbiasedClock run1(clock, clock, BootA);
        clock.AdvanceSeconds(600);
        EXPECT_EQ(run1.Now(), Start.AddSeconds(600));
        saved = run1.CurrentAnchor().ToText();
    }

    // Between runs the user moves the clock a day forward while an hour passes.
    clock.AdvanceSeconds(3600);
    clock.ShiftWall(TimeSpan::FromDays(1));

    UnbiasedClock run2(clock, clock, BootA);
    EXPECT_EQ(run2.Now(), clock.UtcNow()); // before Restore: the wall clock
    const auto anchor = UnbiasedClock::Anchor::FromText(saved);
    ASSERT_TRUE(anchor.has_value());
    EXPECT_EQ(run2.Restore(*anchor), UnbiasedClock::Restored::SameBoot);
    EXPECT_EQ(run2.Now(), Start.AddSeconds(4200));

    // Run 3: the user moved the clock back by a week this time.
    const std::string saved2 = run2.CurrentAnchor().ToText();
    clock.AdvanceSeconds(30);
    clock.ShiftWall(-TimeSpan::FromDays(7));
    UnbiasedClock run3(clock, clock, BootA);
    EXPECT_EQ(run3.Restore(*UnbiasedClock::Anchor::FromText(saved2)), UnbiasedClock::Restored::SameBoot);
    EXPECT_EQ(run3.Now(), Start.AddSeconds(4230));
    clock.ShiftWall(TimeSpan::FromHours(5)); // and during the run
    clock.AdvanceSeconds(1);
    EXPECT_EQ(run3.Now(), Start.AddSeconds(4231));
}

TEST(UnbiasedClock, ARebootFallsBackToTheWallClock) {
    ManualClock clock(Start, 500.0);
    UnbiasedClock run1(clock, clock, BootA);
    clock.AdvanceSeconds(100);
    const UnbiasedClock::Anchor saved = run1.CurrentAnchor();

    // The machine restarts: a new boot id, the monotonic clock starts again near 0, the wall moved on.
    clock.SetMonotonicSeconds(4.0);
    clock.SetUtcNow(Start + TimeSpan::FromHours(2));
    UnbiasedClock run2(clock, clock, BootB);
    EXPECT_EQ(run2.Restore(saved), UnbiasedClock::Restored::Rebooted);
    EXPECT_EQ(run2.Now(), Start + TimeSpan::FromHours(2));
    EXPECT_EQ(run2.CurrentAnchor().bootId, BootB);
    clock.AdvanceSeconds(5);
    EXPECT_EQ(run2.Now(), Start + TimeSpan::FromHours(2) + TimeSpan::FromSeconds(5));
}

TEST(UnbiasedClock, ImpossibleOrUnknownAnchorsFallBackToTheWallClock) {
    ManualClock clock(Start, 500.0);
    UnbiasedClock unbiased(clock, clock, BootA);
    const DateTime wallNow = clock.UtcNow();

    UnbiasedClock::Anchor future{Start.Ticks(), BootA, 900.0}; // a reading the clock has not reached
    EXPECT_EQ(unbiased.Restore(future), UnbiasedClock::Restored::Unusable);
    EXPECT_EQ(unbiased.Now(), wallNow);

    UnbiasedClock::Anchor outOfRange{DateTime::MaxTicks + 1, BootA, 10.0};
    EXPECT_EQ(unbiased.Restore(outOfRange), UnbiasedClock::Restored::Unusable);
    UnbiasedClock::Anchor noBoot{Start.Ticks(), "", 10.0};
    EXPECT_EQ(unbiased.Restore(noBoot), UnbiasedClock::Restored::Unusable);

    // Without a readable boot id of its own the clock cannot tell either.
    UnbiasedClock blind(clock, clock, "");
    EXPECT_EQ(blind.Restore(UnbiasedClock::Anchor{Start.Ticks(), BootA, 10.0}), UnbiasedClock::Restored::Unusable);
    EXPECT_EQ(blind.Now(), wallNow);
}

TEST(UnbiasedClock, AnAnchorWithAnImplausibleMomentIsRefused) {
    ManualClock clock(Start, 500.0);
    UnbiasedClock unbiased(clock, clock, BootA);
    // Far ahead or before any real clock, or ahead of the wall clock by more than this boot has
    // lasted (500 s): none of them was taken in this boot.
    for (const DateTime forged : {DateTime::FromUtc(2400, 1, 1), DateTime::FromUtc(2100, 1, 1), DateTime::FromUtc(1990, 6, 1),
                                  DateTime::FromUtc(2060, 5, 1), DateTime::FromUtc(2098, 1, 1),
                                  clock.UtcNow() + TimeSpan::FromSeconds(501)}) {
        SCOPED_TRACE(forged.ToString());
        EXPECT_EQ(unbiased.Restore(UnbiasedClock::Anchor{forged.Ticks(), BootA, 100.0}), UnbiasedClock::Restored::Unusable);
        EXPECT_EQ(unbiased.Now(), clock.UtcNow());
        EXPECT_TRUE(unbiased.LostSavedTimeline());
    }
    // A lead the boot can account for: the clock was set back since the anchor.
    const DateTime setBack = clock.UtcNow() + TimeSpan::FromSeconds(450);
    EXPECT_EQ(unbiased.Restore(UnbiasedClock::Anchor{setBack.Ticks(), BootA, 100.0}), UnbiasedClock::Restored::SameBoot);
    EXPECT_FALSE(unbiased.LostSavedTimeline());
    EXPECT_EQ(unbiased.Now(), setBack + TimeSpan::FromSeconds(400));
}

// Without a better moment the lost timeline goes on from its last saved moment: after a reboot plus
// the boot so far (all of it came after that moment), after a refused anchor of this boot plus
// nothing; never from the wall clock, which the user may have moved.
TEST(UnbiasedClock, ALostTimelineResumesFromItsLastMomentNotFromTheWallClock) {
    const DateTime lastPlayed = Start + TimeSpan::FromMinutes(10);
    ManualClock clock(Start + TimeSpan::FromDays(3), 90.0); // booted 90 s ago, the clock set 3 days ahead

    UnbiasedClock rebooted(clock, clock, BootB);
    ASSERT_EQ(rebooted.Restore(UnbiasedClock::Anchor{Start.Ticks(), BootA, 4000.0}), UnbiasedClock::Restored::Rebooted);
    rebooted.ResumeFrom(lastPlayed);
    EXPECT_EQ(rebooted.Now(), lastPlayed + TimeSpan::FromSeconds(90));
    EXPECT_FALSE(rebooted.LostSavedTimeline());
    clock.AdvanceSeconds(5);
    EXPECT_EQ(rebooted.Now(), lastPlayed + TimeSpan::FromSeconds(95));

    // Refused anchors of this boot: a forged one gains at most the boot so far; an honest one, on a
    // clock since set back a week, tells how long ago the last moment was on its timeline.
    UnbiasedClock refused(clock, clock, BootB);
    const DateTime forged = DateTime::FromUtc(2060, 5, 1);
    ASSERT_EQ(refused.Restore(UnbiasedClock::Anchor{forged.Ticks(), BootB, 10.0}), UnbiasedClock::Restored::Unusable);
    refused.ResumeFrom(lastPlayed);
    EXPECT_EQ(refused.Now(), lastPlayed + TimeSpan::FromSeconds(95));
    UnbiasedClock setBack(clock, clock, BootB);
    const DateTime anchoredAt = clock.UtcNow() + TimeSpan::FromDays(7);
    ASSERT_EQ(setBack.Restore(UnbiasedClock::Anchor{anchoredAt.Ticks(), BootB, 20.0}), UnbiasedClock::Restored::Unusable);
    setBack.ResumeFrom(anchoredAt + TimeSpan::FromSeconds(30)); // last played 30 s into that run
    EXPECT_EQ(setBack.Now(), anchoredAt + TimeSpan::FromSeconds(95 - 20));

    UnbiasedClock kept(clock, clock, BootB);
    ASSERT_EQ(kept.Restore(rebooted.CurrentAnchor()), UnbiasedClock::Restored::SameBoot);
    kept.ResumeFrom(Start);
    EXPECT_EQ(kept.Now(), lastPlayed + TimeSpan::FromSeconds(95)) << "a kept timeline is not moved";
}

TEST(UnbiasedClock, AGivenMomentReplacesTheWallClockAnchorTakenAfterAReboot) {
    ManualClock clock(Start, 500.0);
    UnbiasedClock unbiased(clock, clock, BootB);
    EXPECT_FALSE(unbiased.LostSavedTimeline()) << "a first run has no saved timeline to lose";
    EXPECT_EQ(unbiased.Restore(UnbiasedClock::Anchor{Start.Ticks(), BootA, 10.0}), UnbiasedClock::Restored::Rebooted);
    EXPECT_TRUE(unbiased.LostSavedTimeline());
    const DateTime server = Start - TimeSpan::FromHours(3); // the wall clock was set three hours ahead
    unbiased.AnchorAt(server);
    EXPECT_FALSE(unbiased.LostSavedTimeline());
    EXPECT_EQ(unbiased.Now(), server);
    clock.AdvanceSeconds(10);
    clock.ShiftWall(TimeSpan::FromDays(1));
    EXPECT_EQ(unbiased.Now(), server + TimeSpan::FromSeconds(10));
    EXPECT_EQ(unbiased.CurrentAnchor().bootId, BootB);

    // The next run of the same boot continues the timeline the moment started.
    UnbiasedClock next(clock, clock, BootB);
    EXPECT_EQ(next.Restore(unbiased.CurrentAnchor()), UnbiasedClock::Restored::SameBoot);
    EXPECT_EQ(next.Now(), server + TimeSpan::FromSeconds(10));
}

TEST(UnbiasedClock, NowStaysInRangeAndNeverBeforeItsAnchor) {
    ManualClock clock(DateTime::MaxValue() - TimeSpan::FromSeconds(1), 10.0);
    UnbiasedClock unbiased(clock, clock, BootA);
    clock.AdvanceMonotonic(3600);
    EXPECT_EQ(unbiased.Now(), DateTime::MaxValue());

    clock.SetMonotonicSeconds(1.0); // a misbehaving clock that went back
    EXPECT_EQ(unbiased.Now(), DateTime::MaxValue() - TimeSpan::FromSeconds(1));
}

TEST(UnbiasedClockAnchor, TextRoundTrips) {
    const UnbiasedClock::Anchor anchors[] = {
        {Start.Ticks(), BootA, 12345.678901234},
        {0, BootB, 0.1},
        {DateTime::MaxTicks, BootA, 1e-9},
        {Start.Ticks(), "", 3.0},
    };
    for (const auto& a : anchors) {
        const std::string text = a.ToText();
        SCOPED_TRACE(text);
        const auto back = UnbiasedClock::Anchor::FromText(text);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, a);
    }
    EXPECT_EQ((UnbiasedClock::Anchor{42, "boot", 1.5}).ToText(), "42 boot 1.5");
    EXPECT_EQ((UnbiasedClock::Anchor{42, "", 1.5}).ToText(), "42 - 1.5");
}

TEST(UnbiasedClockAnchor, FromTextRejectsMalformedText) {
    for (const char* text : {"", "42", "42 boot", "42  1.5", "x boot 1.5", "42 boot x", "42 boot 1.5 7", "42 boot 1.5 ",
                             " 42 boot 1.5", "42 bo ot 1.5", "99999999999999999999 boot 1.5"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(UnbiasedClock::Anchor::FromText(text).has_value());
    }
}

TEST(UnbiasedClock, RunsOnTheSystemClocks) {
    SystemWallClock wall;
    SystemMonotonicClock monotonic;
    UnbiasedClock unbiased(wall, monotonic);
    EXPECT_FALSE(unbiased.CurrentAnchor().bootId.empty());
    EXPECT_LE(std::abs((unbiased.Now() - wall.UtcNow()).TotalSeconds()), 1.0);
    // A restart of the process within the same boot continues the timeline.
    UnbiasedClock restarted(wall, monotonic);
    EXPECT_EQ(restarted.Restore(unbiased.CurrentAnchor()), UnbiasedClock::Restored::SameBoot);
    EXPECT_LE(std::abs((restarted.Now() - unbiased.Now()).TotalSeconds()), 0.1);
}
