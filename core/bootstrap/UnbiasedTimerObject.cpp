#include "core/bootstrap/UnbiasedTimerObject.h"

#include "core/bootstrap/OnlineTime.h"

#include <cstdio>

void UnbiasedTimerObject::CreateTimerObject(std::string countdownTimesSaveName, float secondsToAddToTimerOnReset) {
    saveName = std::move(countdownTimesSaveName);
    status = UnbiasedTimerStatus::IN_PROG;
    ResetTimer(secondsToAddToTimerOnReset);
}

void UnbiasedTimerObject::ResetTimer(float secondsToAddToTimerOnReset) {
    unbiasedTimerEndTimestamp = OnlineTime::Now().AddSeconds(secondsToAddToTimerOnReset);
}

engine::TimeSpan UnbiasedTimerObject::UnbiasedRemaining() const {
    return unbiasedTimerEndTimestamp - OnlineTime::Now();
}

std::string UnbiasedTimerObject::CountdownTimerFormatted() const {
    const engine::TimeSpan remaining = UnbiasedRemaining();
    if (remaining <= engine::TimeSpan::Zero()) return "END";
    const long long hours = remaining.Ticks() / engine::TimeSpan::TicksPerHour;
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02d:%02d", hours, remaining.Minutes(), remaining.Seconds());
    return text;
}
