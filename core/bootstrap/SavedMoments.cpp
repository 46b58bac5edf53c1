#include "core/bootstrap/SavedMoments.h"

#include "core/bootstrap/UnbiasedTimerObject.h"
#include "core/data/AllMaps_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/Map_SO.h"
#include "core/save/GlobalGameData.h"
#include "engine/platform/PlausibleTime.h"

#include <set>

namespace {

// The minimum and maximum stand for "never" and "not yet": they stay.
void Shift(engine::DateTime& moment, engine::TimeSpan by) {
    if (moment == engine::DateTime::MinValue() || moment == engine::DateTime::MaxValue()) return;
    if (!engine::PlausibleTime::Contains(moment)) return;
    moment = moment + by;
}

} // namespace

std::optional<engine::DateTime> SavedMoments::LastPlayed() {
    const engine::DateTime last = GlobalVariablesHolder_SO::Instance().lastPlayTime;
    if (!engine::PlausibleTime::Contains(last)) return std::nullopt;
    return last;
}

void SavedMoments::ShiftOnlineMoments(engine::TimeSpan by) {
    GlobalVariablesHolder_SO& globals = GlobalVariablesHolder_SO::Instance();
    // A countdown can be listed and held by the campaign at once: each moves once.
    std::set<UnbiasedTimerObject*> countdowns;
    for (const auto& countdown : globals.unbiasedTimerList)
        if (countdown) countdowns.insert(countdown.get());
    if (const auto& campaign = globals.DoubleXpRewardedPanelData) {
        for (const auto& countdown : {campaign->doubleXpRemainingTime, campaign->doubleXpBigRewardCooldownTime})
            if (countdown) countdowns.insert(countdown.get());
        Shift(campaign->doubleXpStartTime, by);
    }
    for (UnbiasedTimerObject* countdown : countdowns) {
        engine::DateTime end = countdown->UnbiasedTimerEndTimestamp();
        Shift(end, by);
        countdown->SetUnbiasedTimerEndTimestamp(end);
    }
}

void SavedMoments::ShiftUnbiasedMoments(engine::TimeSpan by) {
    Shift(GlobalVariablesHolder_SO::Instance().lastPlayTime, by);
    for (Map_SO* court : AllMaps_SO::Instance().Map_SOs())
        if (court) Shift(court->lastActiveTime, by);
}
