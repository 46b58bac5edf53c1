#include "core/bootstrap/OnlineTime.h"

#include "core/bootstrap/PlatformServices.h"
#include "core/bootstrap/SavedMoments.h"
#include "core/bootstrap/UnbiasedClockAnchorStore.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/EventManager.h"
#include "core/text/VDebug.h"
#include "engine/core/CallTrace.h"
#include "engine/platform/PlausibleTime.h"
#include "engine/platform/SntpClient.h"
#include "engine/platform/UnbiasedClock.h"
#include "engine/services/Settings.h"

namespace {

engine::DateTime UnbiasedNow() { return PlatformServices::Current().unbiasedClock->Now(); }

} // namespace

engine::DateTime OnlineTime::Now() { return UnbiasedNow() + difference_; }

void OnlineTime::Init() {
    engine::CallTrace::Mark("OnlineTime::Init");
    if (!isFetched_) FetchOnlineTimeNow();
    difference_ = GlobalVariablesHolder_SO::Instance().lastOnlineTimeDifference;
}

engine::DateTime OnlineTime::time() {
    if (!isFetched_) FetchOnlineTimeNow();
    return time_;
}

void OnlineTime::FetchOnlineTimeNow() {
    if (const std::optional<engine::DateTime> fetched = GetNetworkTime()) {
        time_ = *fetched;
        const engine::DateTime unbiasedBefore = UnbiasedNow();
        const engine::DateTime onlineBefore = unbiasedBefore + GlobalVariablesHolder_SO::Instance().lastOnlineTimeDifference;
        SettleUnbiasedClock();
        OnOnlineTimeFetched();
        CorrectSavedMoments(onlineBefore - time_, UnbiasedNow() - unbiasedBefore);
    } else {
        VDebug::Log("Can not fetc online date");
        ResumeAfterLostTimeline();
    }
    isFetched_ = true;
}

void OnlineTime::ResumeAfterLostTimeline() {
    const PlatformServices& services = PlatformServices::Current();
    engine::UnbiasedClock& clock = *services.unbiasedClock;
    if (!clock.LostSavedTimeline()) return;
    // After a reboot the device's clock says how long the game was away, and the user sets it.
    // Until a server tells, only the time that certainly passed counts: the clock goes on from the
    // last play plus the boot so far, so no countdown and no offline time jumps with a clock moved
    // forward.
    const std::optional<engine::DateTime> lastPlayed = SavedMoments::LastPlayed();
    if (!lastPlayed) return;
    clock.ResumeFrom(*lastPlayed);
    if (services.store) UnbiasedClockAnchorStore::Keep(*services.store, clock);
}

void OnlineTime::CorrectSavedMoments(engine::TimeSpan onlineAhead, engine::TimeSpan unbiasedMoved) {
    // A clock that was slow only missed time that really passed; a fast one put every moment
    // saved on it ahead by its error.
    if (onlineAhead <= kCorrectionThreshold) return;
    SavedMoments::ShiftOnlineMoments(-onlineAhead);
    if (unbiasedMoved < engine::TimeSpan{}) SavedMoments::ShiftUnbiasedMoments(unbiasedMoved);
}

std::optional<engine::DateTime> OnlineTime::GetNetworkTime() {
    const engine::Settings* settings = PlatformServices::Current().settings;
    if (!settings || !settings->Has(ServerSetting)) return std::nullopt;
    const engine::SntpResult result = engine::SntpClient().Query(settings->GetString(ServerSetting));
    if (!result.Ok()) return std::nullopt;
    return result.time;
}

void OnlineTime::SettleUnbiasedClock() {
    const PlatformServices& services = PlatformServices::Current();
    engine::UnbiasedClock& clock = *services.unbiasedClock;
    if (!clock.LostSavedTimeline()) return;
    // The saved difference belongs to the saved timeline: continuing that timeline keeps every
    // saved moment (the last play, the courts' visits) measured against the same clock.
    engine::DateTime moment = time_ - GlobalVariablesHolder_SO::Instance().lastOnlineTimeDifference;
    if (!engine::PlausibleTime::Contains(moment)) moment = time_;
    clock.AnchorAt(moment);
    if (services.store) UnbiasedClockAnchorStore::Keep(*services.store, clock);
}

void OnlineTime::OnOnlineTimeFetched() {
    difference_ = time_ - UnbiasedNow();
    GlobalVariablesHolder_SO::Instance().lastOnlineTimeDifference = difference_;
    EventManager::OnlineTimeFetched(time_);
}

void OnlineTime::ResetForNewRun() {
    difference_ = {};
    time_ = {};
    isFetched_ = false;
}
