#include "engine/platform/UnbiasedClock.h"

#include "engine/platform/PlausibleTime.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <utility>

namespace engine {

namespace {

constexpr std::string_view UnknownBootText = "-";

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

} // namespace

std::string UnbiasedClock::Anchor::ToText() const {
    char seconds[32];
    const auto written = std::to_chars(seconds, seconds + sizeof seconds, monotonicSeconds);
    std::string text = std::to_string(wallTicks);
    text += ' ';
    text += bootId.empty() ? UnknownBootText : std::string_view(bootId);
    text += ' ';
    text.append(seconds, written.ptr);
    return text;
}

std::optional<UnbiasedClock::Anchor> UnbiasedClock::Anchor::FromText(std::string_view text) {
    const auto firstSpace = text.find(' ');
    const auto lastSpace = text.rfind(' ');
    if (firstSpace == std::string_view::npos || firstSpace == lastSpace) return std::nullopt;
    const std::string_view ticksText = text.substr(0, firstSpace);
    const std::string_view bootText = text.substr(firstSpace + 1, lastSpace - firstSpace - 1);
    const std::string_view secondsText = text.substr(lastSpace + 1);
    if (bootText.empty()) return std::nullopt;
    for (char c : bootText)
        if (IsSpace(c)) return std::nullopt;

    Anchor anchor;
    const auto ticksEnd = ticksText.data() + ticksText.size();
    const auto ticksRead = std::from_chars(ticksText.data(), ticksEnd, anchor.wallTicks);
    if (ticksRead.ec != std::errc() || ticksRead.ptr != ticksEnd || ticksText.empty()) return std::nullopt;
    const auto secondsEnd = secondsText.data() + secondsText.size();
    const auto secondsRead = std::from_chars(secondsText.data(), secondsEnd, anchor.monotonicSeconds);
    if (secondsRead.ec != std::errc() || secondsRead.ptr != secondsEnd || secondsText.empty()) return std::nullopt;
    if (bootText != UnknownBootText) anchor.bootId = bootText;
    return anchor;
}

UnbiasedClock::UnbiasedClock(const IWallClock& wall, const IMonotonicClock& monotonic, std::string bootId)
    : wall_(wall), monotonic_(monotonic), bootId_(std::move(bootId)) {
    AnchorOnWall();
}

void UnbiasedClock::AnchorOnWall() {
    // Read the monotonic clock first so that the pair never claims more elapsed time than passed.
    const double monotonicNow = monotonic_.Seconds();
    anchor_ = Anchor{wall_.UtcNow().Ticks(), bootId_, monotonicNow};
}

UnbiasedClock::Restored UnbiasedClock::AnchorOnWallInstead(Restored why) {
    AnchorOnWall();
    lostSavedTimeline_ = true;
    rebooted_ = why == Restored::Rebooted;
    refusedOfThisBoot_.reset();
    return why;
}

void UnbiasedClock::AnchorAt(DateTime moment) {
    anchor_ = Anchor{moment.Ticks(), bootId_, monotonic_.Seconds()};
    lostSavedTimeline_ = false;
    rebooted_ = false;
    refusedOfThisBoot_.reset();
}

void UnbiasedClock::ResumeFrom(DateTime lastMoment) {
    if (!lostSavedTimeline_) return;
    const double monotonicNow = monotonic_.Seconds();
    double since = 0;
    if (rebooted_) {
        // A moment of an earlier boot came before this boot began, so all of this boot has passed since.
        since = monotonicNow;
    } else if (refusedOfThisBoot_) {
        // The refused anchor's own readings say how long ago the last moment was on its timeline;
        // taken at most for the boot so far, whatever the anchor claims.
        const Anchor& refused = *refusedOfThisBoot_;
        const double lastOnItsTimeline = (lastMoment - DateTime::FromTicks(refused.wallTicks)).TotalSeconds();
        since = std::clamp(monotonicNow - refused.monotonicSeconds - lastOnItsTimeline, 0.0, monotonicNow);
    }
    const double room = (DateTime::MaxValue() - lastMoment).TotalSeconds();
    AnchorAt(since > 0 && since < room ? lastMoment.AddSeconds(since) : since > 0 ? DateTime::MaxValue() : lastMoment);
}

DateTime UnbiasedClock::Now() const {
    const double elapsed = monotonic_.Seconds() - anchor_.monotonicSeconds;
    // A monotonic clock never goes back; should one misbehave, the unbiased time stays at the anchor.
    const double elapsedTicks = elapsed > 0 ? std::round(elapsed * TimeSpan::TicksPerSecond) : 0.0;
    const double room = static_cast<double>(DateTime::MaxTicks - anchor_.wallTicks);
    if (elapsedTicks >= room) return DateTime::MaxValue();
    return DateTime::FromTicks(anchor_.wallTicks + static_cast<std::int64_t>(elapsedTicks));
}

UnbiasedClock::Restored UnbiasedClock::Restore(const Anchor& saved) {
    if (saved.bootId.empty() || bootId_.empty()) return AnchorOnWallInstead(Restored::Unusable);
    if (saved.bootId != bootId_) return AnchorOnWallInstead(Restored::Rebooted);
    const double monotonicNow = monotonic_.Seconds();
    const bool usable = saved.wallTicks >= DateTime::MinTicks && saved.wallTicks <= DateTime::MaxTicks &&
                        PlausibleTime::Contains(DateTime::FromTicks(saved.wallTicks)) &&
                        std::isfinite(saved.monotonicSeconds) && saved.monotonicSeconds <= monotonicNow;
    if (!usable) return AnchorOnWallInstead(Restored::Unusable);
    // The timeline may lead the wall clock by what the user set the clock back since the anchor;
    // an anchor whose very moment leads it by more than this boot has lasted was never this boot's.
    const double leadSeconds = (DateTime::FromTicks(saved.wallTicks) - wall_.UtcNow()).TotalSeconds();
    if (leadSeconds > monotonicNow) {
        AnchorOnWallInstead(Restored::Unusable);
        refusedOfThisBoot_ = saved;
        return Restored::Unusable;
    }
    anchor_ = saved;
    lostSavedTimeline_ = false;
    return Restored::SameBoot;
}

std::string UnbiasedClock::ReadSystemBootId() {
    std::ifstream file("/proc/sys/kernel/random/boot_id");
    std::string id;
    if (!(file >> id)) return {};
    return id;
}

} // namespace engine
