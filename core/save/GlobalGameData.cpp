#include "core/save/GlobalGameData.h"

#include "core/bootstrap/PlatformServices.h"
#include "core/bootstrap/UnbiasedTimerObject.h"
#include "core/text/VDebug.h"
#include "engine/platform/PlausibleTime.h"
#include "engine/platform/UnbiasedClock.h"

#include <algorithm>
#include <limits>
#include <utility>

using savejson::Json;

namespace unbiasedtimerjson {

void Write(savejson::Writer& w, std::string_view member, const std::shared_ptr<UnbiasedTimerObject>& timer) {
    if (!member.empty()) w.Key(member); // as a member, or as an element of a list
    if (!timer) {
        w.Null();
        return;
    }
    engine::DateTime::Text end;
    engine::TimeSpan::Text remaining;
    w.BeginObject();
    savejson::Write(w, "st", static_cast<int>(timer->Status()));
    savejson::Write(w, "sn", std::string_view(timer->SaveName()));
    w.Key("utet");
    w.String(timer->UnbiasedTimerEndTimestamp().ToText(end));
    savejson::Write(w, "isOnTimerList", timer->isOnTimerList);
    w.Key("RemainingTimeByTimeSpan");
    w.String(timer->RemainingTimeByTimeSpan().ToText(remaining));
    savejson::Write(w, "RemainingTimeByFloat", timer->RemainingTimeByFloat());
    w.EndObject();
}

std::shared_ptr<UnbiasedTimerObject> Read(const Json& value, std::string_view member) {
    if (value.is_null()) return nullptr;
    savejson::RequireObject(value, member);
    auto status = UnbiasedTimerStatus::NOT_STARTED;
    std::string name;
    engine::DateTime end = engine::DateTime::MinValue();
    bool onList = false;
    savejson::ReadEnum(value, "st", status, static_cast<int>(UnbiasedTimerStatus::USER_HAS_CLAIMED));
    savejson::Read(value, "sn", name);
    // An end that is not a date-time reads as elapsed: the countdown shows as done, and the rest of
    // the record still loads.
    if (const Json* v = savejson::Find(value, "utet")) {
        const auto parsed = v->is_string() ? engine::DateTime::Parse(v->get<std::string>()) : std::nullopt;
        if (parsed)
            end = *parsed;
        else
            VDebug::LogWarning("A saved countdown has an end that is not a date-time; it counts as done", true);
    }
    savejson::Read(value, "isOnTimerList", onList);
    auto timer = std::make_shared<UnbiasedTimerObject>(std::move(name));
    timer->SetStatus(status);
    timer->SetUnbiasedTimerEndTimestamp(end);
    timer->isOnTimerList = onList;
    return timer;
}

} // namespace unbiasedtimerjson

void DoubleXpRewardedPanelData::Write(savejson::Writer& w) const {
    w.BeginObject();
    savejson::Write(w, "1", rewardedCount);
    unbiasedtimerjson::Write(w, "2", doubleXpRemainingTime);
    savejson::Write(w, "3", doubleXpStartTime);
    unbiasedtimerjson::Write(w, "4", doubleXpBigRewardCooldownTime);
    savejson::Write(w, "5", isGoldMode);
    savejson::Write(w, "6", isNotificationsEnabled);
    w.EndObject();
}

DoubleXpRewardedPanelData DoubleXpRewardedPanelData::FromJson(const Json& record) {
    savejson::RequireObject(record, "25");
    DoubleXpRewardedPanelData data;
    savejson::Read(record, "1", data.rewardedCount);
    if (const Json* v = savejson::Find(record, "2")) data.doubleXpRemainingTime = unbiasedtimerjson::Read(*v, "2");
    savejson::Read(record, "3", data.doubleXpStartTime);
    if (const Json* v = savejson::Find(record, "4")) data.doubleXpBigRewardCooldownTime = unbiasedtimerjson::Read(*v, "4");
    savejson::Read(record, "5", data.isGoldMode);
    savejson::Read(record, "6", data.isNotificationsEnabled);
    return data;
}

GlobalGameData::GlobalGameData() {
    const auto* clock = PlatformServices::Current().unbiasedClock;
    LastPlayTime = clock ? clock->Now() : engine::DateTime::MinValue();
}

void GlobalGameData::SetGlobalGameDataValuesToGlobalVariablesValuesForSaving(GlobalVariablesHolder_SO& g) {
    level = g.level.Value();
    XPGainedInCurrentLevel = g.XPGainedInCurrentLevel.Value();
    UnbiasedTimerList = g.unbiasedTimerList;
    LastPlayTime = g.lastPlayTime;
    LastOnlineTimeDifference = g.lastOnlineTimeDifference.Ticks();
    LastActiveMapIndex = g.lastActiveMapIndex;
    DunkClickCounter = g.dunkClickCounter;
    RateUsScreenShownCounter = g.rateUsScreenShownCounter;
    LastCardUpdatedCounter = g.lastCardUpdatedCounter;
    IsNoAdsBought = g.isNoAdsBought.Value();
    IsTeamManagerBought = g.isTeamManagerBought.Value();
    SubscriptionStatus = g.subscriptionStatus.Value();
    FreeRewardedCount = g.freeRewardedCount.Value();
    SoundFXVolume = g.soundFXVolumeVariable.Value();
    MusicVolume = g.musicFXVolumeVariable.Value();
    TimeSinceFirstSession = g.TimeSinceFirstSessionStart;
    QualitySetting = g.qualityVariable.Value();
    IsLinearTutorialFinished = g.isLinearTutorialFinished.Value();
    DunkWithoutRewardedCounter = g.DunkWithoutRewardedCounter;
    DoubleXpRewardedPanelData = g.DoubleXpRewardedPanelData;
    AdStartCounter = g.adStartedCount;
    NoAdsOfferStarted = g.noAdsOfferStarted;
    LastOfferMapIndex = g.lastOfferMapIndex;
    EUState = g.EUState;
    ConsentState = g.ConsentState;
    IsConsentRecordWritten = g.IsConsentRecordWritten;
    LastRewardedFameLevel = g._lastRewardedFameLevel;
    FreeStyleClickCounter = g.freeStyleClickCounter;
}

void GlobalGameData::SetGlobalVariablesWithLoadedData(GlobalVariablesHolder_SO& g) const {
    g.level.SetValue(level);
    g.XPGainedInCurrentLevel.SetValue(XPGainedInCurrentLevel);
    g.unbiasedTimerList = UnbiasedTimerList;
    g.lastPlayTime = LastPlayTime;
    g.lastOnlineTimeDifference = engine::TimeSpan::FromTicks(LastOnlineTimeDifference);
    g.lastActiveMapIndex = LastActiveMapIndex;
    // The meters load as saved: a counted tap is never taken back by a restart.
    g.dunkClickCounter = DunkClickCounter < 0 ? 0 : DunkClickCounter;
    g.rateUsScreenShownCounter = RateUsScreenShownCounter;
    g.lastCardUpdatedCounter = LastCardUpdatedCounter;
    g.isNoAdsBought.SetValue(IsNoAdsBought);
    g.isTeamManagerBought.SetValue(IsTeamManagerBought);
    g.subscriptionStatus.SetValue(SubscriptionStatus);
    g.freeRewardedCount.SetValue(FreeRewardedCount);
    g.soundFXVolumeVariable.SetValue(SoundFXVolume);
    g.musicFXVolumeVariable.SetValue(MusicVolume);
    g.TimeSinceFirstSessionStart = TimeSinceFirstSession;
    g.qualityVariable.SetValue(QualitySetting);
    g.isLinearTutorialFinished.SetValue(IsLinearTutorialFinished);
    g.DunkWithoutRewardedCounter = DunkWithoutRewardedCounter;
    g.DoubleXpRewardedPanelData = DoubleXpRewardedPanelData;
    g.adStartedCount = AdStartCounter;
    g.noAdsOfferStarted = NoAdsOfferStarted;
    g.lastOfferMapIndex = LastOfferMapIndex;
    g.EUState = EUState;
    g.ConsentState = ConsentState;
    g.IsConsentRecordWritten = IsConsentRecordWritten;
    g._lastRewardedFameLevel = LastRewardedFameLevel;
    // Every run starts with tap control, whatever was stored.
    g.isSwipeActive.SetValue(false);
    g.freeStyleClickCounter = FreeStyleClickCounter < 0 ? 0 : FreeStyleClickCounter;
}

void GlobalGameData::CheckRanges(int courtCount) {
    // Only a level below 1 makes the record unusable; every other member has a range of its own.
    savejson::RequireRange(level, 1, std::numeric_limits<int>::max(), "1");
    savejson::Bound(level, 1, savejson::kMostCount, "1");
    savejson::Bound(XPGainedInCurrentLevel, 0.0, std::numeric_limits<double>::max(), "2");
    const std::int64_t widest = (engine::PlausibleTime::Latest() - engine::PlausibleTime::Earliest()).Ticks();
    savejson::BoundOr(LastOnlineTimeDifference, -widest, widest, std::int64_t{0}, "7");
    savejson::BoundOr(LastActiveMapIndex, 0, std::max(courtCount - 1, 0), 0, "11");
    for (auto [count, member] : {std::pair{&DunkClickCounter, "12"}, std::pair{&RateUsScreenShownCounter, "13"},
                                 std::pair{&FreeRewardedCount, "18"}, std::pair{&DunkWithoutRewardedCounter, "24"},
                                 std::pair{&FreeStyleClickCounter, "34"}})
        savejson::Bound(*count, 0, savejson::kMostCount, member);
    constexpr auto kMostStamps = static_cast<unsigned int>(savejson::kMostCount);
    savejson::Bound(LastCardUpdatedCounter, 0u, kMostStamps, "14");
    savejson::Bound(AdStartCounter, 0u, kMostStamps, "26");
    savejson::Bound(SoundFXVolume, 0.0f, 1.0f, "19");
    savejson::Bound(MusicVolume, 0.0f, 1.0f, "20");
    savejson::Bound(TimeSinceFirstSession, 0.0f, std::numeric_limits<float>::max(), "21");
    savejson::BoundOr(LastOfferMapIndex, -1, courtCount - 1, -1, "28");
}

void GlobalGameData::Write(savejson::Writer& w) const {
    w.BeginObject();
    savejson::Write(w, "1", level);
    savejson::Write(w, "2", XPGainedInCurrentLevel);
    w.Key("3");
    w.BeginArray();
    for (const auto& timer : UnbiasedTimerList) unbiasedtimerjson::Write(w, {}, timer);
    w.EndArray();
    savejson::Write(w, "6", LastPlayTime);
    savejson::Write(w, "7", LastOnlineTimeDifference);
    savejson::Write(w, "9", true);
    savejson::Write(w, "10", 1);
    savejson::Write(w, "11", LastActiveMapIndex);
    savejson::Write(w, "12", DunkClickCounter);
    savejson::Write(w, "13", RateUsScreenShownCounter);
    savejson::Write(w, "14", LastCardUpdatedCounter);
    savejson::Write(w, "15", IsNoAdsBought);
    savejson::Write(w, "16", IsTeamManagerBought);
    savejson::Write(w, "17", SubscriptionStatus);
    savejson::Write(w, "18", FreeRewardedCount);
    savejson::Write(w, "19", SoundFXVolume);
    savejson::Write(w, "20", MusicVolume);
    savejson::Write(w, "21", TimeSinceFirstSession);
    savejson::Write(w, "22", QualitySetting);
    savejson::Write(w, "23", IsLinearTutorialFinished);
    savejson::Write(w, "24", DunkWithoutRewardedCounter);
    if (DoubleXpRewardedPanelData) {
        w.Key("25");
        DoubleXpRewardedPanelData->Write(w);
    } else {
        savejson::WriteNull(w, "25");
    }
    savejson::Write(w, "26", AdStartCounter);
    savejson::Write(w, "27", NoAdsOfferStarted);
    savejson::Write(w, "28", LastOfferMapIndex);
    savejson::Write(w, "29", static_cast<int>(EUState));
    savejson::Write(w, "30", static_cast<int>(ConsentState));
    savejson::Write(w, "31", IsConsentRecordWritten);
    savejson::Write(w, "32", LastRewardedFameLevel);
    savejson::Write(w, "33", false);
    savejson::Write(w, "34", FreeStyleClickCounter);
    w.EndObject();
}

GlobalGameData GlobalGameData::FromJson(const Json& r) {
    GlobalGameData d;
    savejson::Read(r, "1", d.level);
    savejson::Read(r, "2", d.XPGainedInCurrentLevel);
    if (const Json* list = savejson::Find(r, "3")) {
        d.UnbiasedTimerList.clear();
        if (!list->is_null()) {
            savejson::RequireArray(*list, "3");
            for (const Json& item : *list)
                if (auto timer = unbiasedtimerjson::Read(item, "3")) d.UnbiasedTimerList.push_back(std::move(timer));
        }
    }
    savejson::Read(r, "6", d.LastPlayTime);
    savejson::Read(r, "7", d.LastOnlineTimeDifference);
    savejson::Read(r, "9", d.IsVibrationEnabled);
    savejson::Read(r, "10", d.SessionCount);
    savejson::Read(r, "11", d.LastActiveMapIndex);
    savejson::Read(r, "12", d.DunkClickCounter);
    savejson::Read(r, "13", d.RateUsScreenShownCounter);
    savejson::Read(r, "14", d.LastCardUpdatedCounter);
    savejson::Read(r, "15", d.IsNoAdsBought);
    savejson::Read(r, "16", d.IsTeamManagerBought);
    savejson::Read(r, "17", d.SubscriptionStatus);
    savejson::Read(r, "18", d.FreeRewardedCount);
    savejson::Read(r, "19", d.SoundFXVolume);
    savejson::Read(r, "20", d.MusicVolume);
    savejson::Read(r, "21", d.TimeSinceFirstSession);
    savejson::Read(r, "22", d.QualitySetting);
    savejson::Read(r, "23", d.IsLinearTutorialFinished);
    savejson::Read(r, "24", d.DunkWithoutRewardedCounter);
    if (const Json* v = savejson::Find(r, "25"))
        d.DoubleXpRewardedPanelData =
            v->is_null() ? nullptr : std::make_shared<::DoubleXpRewardedPanelData>(::DoubleXpRewardedPanelData::FromJson(*v));
    savejson::Read(r, "26", d.AdStartCounter);
    savejson::Read(r, "27", d.NoAdsOfferStarted);
    savejson::Read(r, "28", d.LastOfferMapIndex);
    // An out-of-range region or answer counts as unknown, so that the consent flow asks again.
    int region = static_cast<int>(d.EUState), consent = static_cast<int>(d.ConsentState);
    savejson::Read(r, "29", region);
    savejson::Read(r, "30", consent);
    d.EUState = region >= 0 && region <= 2 ? static_cast<::EUState>(region) : ::EUState::Unknown;
    d.ConsentState = consent >= 0 && consent <= 2 ? static_cast<::ConsentState>(consent) : ::ConsentState::Unknown;
    savejson::Read(r, "31", d.IsConsentRecordWritten);
    savejson::Read(r, "32", d.LastRewardedFameLevel);
    savejson::Read(r, "33", d.IsSwipeActive);
    savejson::Read(r, "34", d.FreeStyleClickCounter);
    return d;
}
