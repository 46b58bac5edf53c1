#include "core/save/BoosterTimerData.h"

#include "core/data/AllBoosterCards_SO.h"
#include "core/data/AllMaps_SO.h"
#include "core/data/AllPlayerCards_SO.h"
#include "core/data/BoosterTimer.h"
#include "core/data/Card_Booster_SO.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/Map_SO.h"
#include "core/text/VDebug.h"

#include <algorithm>
#include <limits>

using savejson::Json;

namespace {
template <typename Definition>
bool HasId(const std::vector<Definition*>& catalogue, int id) {
    return std::any_of(catalogue.begin(), catalogue.end(), [id](const Definition* d) { return d && d->id == id; });
}
} // namespace

void BoosterTimerData::CheckRanges(const AllBoosterCards_SO& boosters, const AllMaps_SO& maps,
                                   const AllPlayerCards_SO& players) const {
    constexpr float kLongest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < BoosterTimers.size(); ++i) {
        const BoosterTimerProperties& t = BoosterTimers[i];
        const std::string at = "1: timer " + std::to_string(i) + ": ";
        if (!HasId(boosters.BoosterCards(), t.BoosterId))
            savejson::Fail(at + "2", "names the booster " + std::to_string(t.BoosterId) + ", which does not exist");
        const bool targetExists = t.TimerType == BoosterTimerType::GlobalBoosterTimer ||
                                  (t.TimerType == BoosterTimerType::MapBoosterTimer && HasId(maps.Map_SOs(), t.Id)) ||
                                  (t.TimerType == BoosterTimerType::PlayerBoosterTimer && HasId(players.PlayerCards(), t.Id));
        if (!targetExists) savejson::Fail(at + "id", "names the court or player " + std::to_string(t.Id) + ", which does not exist");
        savejson::RequireRange(t.Lifetime, 0.0f, kLongest, at + "3");
        savejson::RequireRange(t.ElapsedTime, 0.0f, kLongest, at + "4");
    }
}

void BoosterTimerData::Write(savejson::Writer& w) const {
    w.BeginObject();
    w.Key("1");
    w.BeginArray();
    for (const auto& t : BoosterTimers) {
        w.BeginObject();
        savejson::Write(w, "tp", static_cast<int>(t.TimerType));
        savejson::Write(w, "id", t.Id);
        savejson::Write(w, "1", t.IsTimeExpired);
        savejson::Write(w, "2", t.BoosterId);
        savejson::Write(w, "3", t.Lifetime);
        savejson::Write(w, "4", t.ElapsedTime);
        w.EndObject();
    }
    w.EndArray();
    w.EndObject();
}

BoosterTimerData BoosterTimerData::FromJson(const Json& r) {
    BoosterTimerData d;
    const Json* timers = savejson::Find(r, "1");
    if (!timers || timers->is_null()) return d;
    savejson::RequireArray(*timers, "1");
    for (const Json& item : *timers) {
        savejson::RequireObject(item, "1");
        int kind = 0;
        BoosterTimerProperties t;
        savejson::Read(item, "tp", kind);
        savejson::Read(item, "id", t.Id);
        savejson::Read(item, "1", t.IsTimeExpired);
        savejson::Read(item, "2", t.BoosterId);
        savejson::Read(item, "3", t.Lifetime);
        savejson::Read(item, "4", t.ElapsedTime);
        if (kind < 0 || kind > static_cast<int>(BoosterTimerType::GlobalBoosterTimer)) {
            VDebug::LogError("booster timer of unknown kind " + std::to_string(kind) + " is not restored");
            continue;
        }
        t.TimerType = static_cast<BoosterTimerType>(kind);
        d.BoosterTimers.push_back(t);
    }
    return d;
}

void BoosterTimerData::SetFromTimers(const std::vector<std::shared_ptr<BoosterTimer>>& timers) {
    BoosterTimers.clear();
    for (const auto& t : timers) BoosterTimers.push_back(t->SavedValues());
}

std::vector<std::shared_ptr<BoosterTimer>> BoosterTimerData::ToTimers() const {
    std::vector<std::shared_ptr<BoosterTimer>> timers;
    timers.reserve(BoosterTimers.size());
    for (const auto& p : BoosterTimers) timers.push_back(BoosterTimer::FromSaved(p));
    return timers;
}
