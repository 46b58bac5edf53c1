#pragma once

#include "core/bootstrap/ICounter.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/TimeSpan.h"

#include <memory>
#include <string>

// Stored as numbers in the saves: the values are fixed.
enum class UnbiasedTimerStatus {
    NOT_STARTED = 0,
    IN_PROG = 1,
    COMPLETED_NOT_SHOWN = 2,
    COMPLETED_AND_SHOWN = 3,
    USER_HAS_SEEN = 4, // final: the manager drops the countdown
    USER_HAS_CLAIMED = 5,
};

// A saved countdown: the moment it ends on the online clock, so that it survives restarts and does
// not follow changes of the device's clock.
// Shared (std::shared_ptr) between the manager's list, the saves and the screens that show it.
class UnbiasedTimerObject : public ICounter, public std::enable_shared_from_this<UnbiasedTimerObject> {
public:
    UnbiasedTimerObject() = default;
    explicit UnbiasedTimerObject(std::string countdownTimesSaveName) : saveName(std::move(countdownTimesSaveName)) {}

    // Names the countdown, marks it running and ends it the given seconds from now.
    void CreateTimerObject(std::string countdownTimesSaveName, float secondsToAddToTimerOnReset);
    void ResetTimer(float secondsToAddToTimerOnReset);
    // Makes the countdown read as elapsed.
    void StopTimer() { unbiasedTimerEndTimestamp = engine::DateTime::MinValue(); }

    // End minus online now; negative once elapsed.
    engine::TimeSpan UnbiasedRemaining() const;
    bool IsTimerZero() const { return UnbiasedRemaining() <= engine::TimeSpan::Zero(); }
    // "END" once elapsed, else total hours (beyond 24), minutes and seconds: "27:05:09".
    std::string CountdownTimerFormatted() const;

    engine::TimeSpan RemainingTimeByTimeSpan() const override { return UnbiasedRemaining(); }
    float RemainingTimeByFloat() const override { return static_cast<float>(UnbiasedRemaining().TotalSeconds()); }

    UnbiasedTimerStatus Status() const { return status; }
    void SetStatus(UnbiasedTimerStatus value) { status = value; }
    const std::string& SaveName() const { return saveName; }
    void SetSaveName(std::string value) { saveName = std::move(value); }
    engine::DateTime UnbiasedTimerEndTimestamp() const { return unbiasedTimerEndTimestamp; }
    void SetUnbiasedTimerEndTimestamp(engine::DateTime value) { unbiasedTimerEndTimestamp = value; }

    // Whether UnbiasedTimerManager holds it.
    bool isOnTimerList = false;

private:
    UnbiasedTimerStatus status = UnbiasedTimerStatus::NOT_STARTED;
    std::string saveName;
    engine::DateTime unbiasedTimerEndTimestamp = engine::DateTime::MinValue();
};
