#pragma once

#include "engine/platform/DateTime.h"
#include "engine/platform/TimeSpan.h"

#include <optional>

// The unbiased device clock corrected by the difference to a network time. The difference is measured
// once per run by one time-server query and saved in the global record, so that while offline the
// clock stays on the one of the last run that reached the server. All moments are UTC instants.
//
// After a reboot the unbiased clock can only start from the device's clock, which the user sets;
// when the server answers, its time decides instead: the unbiased clock goes on from the server's
// time less the saved difference, on the timeline every saved moment was taken on. Without an
// answer it goes on from the last play, plus what certainly passed since. When an answer shows that the clock was fast, the
// saved moments move back by the error it measured.
class OnlineTime {
public:
    // The setting naming the time server: "host" or "host:port" (port 123 by default).
    static constexpr const char* ServerSetting = "onlineTimeServer";

    // Unbiased now + difference.
    static engine::DateTime Now();
    // The first call makes the query (blocking, at most about 3 s); then difference := the saved
    // difference, which a successful query has just renewed.
    static void Init();

    // The time the server gave, in UTC; queries first when no query was tried yet. The minimum
    // date-time when the query failed.
    static engine::DateTime time();
    static engine::TimeSpan difference() { return difference_; }
    static bool isFetched() { return isFetched_; }

    // Tries the query now: on success the saved difference and difference are renewed and
    // OnlineTimeFetched is raised; on failure "Can not fetc online date" is logged and nothing else
    // changes. isFetched is set either way.
    static void FetchOnlineTimeNow();
    // The server's time, or none without a server setting or when the query fails.
    static std::optional<engine::DateTime> GetNetworkTime();
    // Stores the difference of a fetched time to unbiased now and announces the time.
    static void OnOnlineTimeFetched();
    // When the unbiased clock lost its saved timeline this run, puts it on the fetched time.
    static void SettleUnbiasedClock();
    // When the unbiased clock lost its saved timeline this run and no server answered, resumes it
    // from the last play (when there was one).
    static void ResumeAfterLostTimeline();
    // After an answer: onlineAhead is how far the online clock was ahead of the server's time,
    // unbiasedMoved how far the answer moved the unbiased clock.
    static void CorrectSavedMoments(engine::TimeSpan onlineAhead, engine::TimeSpan unbiasedMoved);

    // Errors this small are the query's own, not a fast clock's.
    static constexpr engine::TimeSpan kCorrectionThreshold = engine::TimeSpan::FromTicks(10'000'000);

    // Forgets the query and the difference, as at the start of a run (tests run many runs in one process).
    static void ResetForNewRun();

private:
    static inline engine::TimeSpan difference_{};
    static inline engine::DateTime time_{};
    static inline bool isFetched_ = false;
};
