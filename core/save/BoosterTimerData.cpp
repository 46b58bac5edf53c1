#include "core/save/BoosterTimerData.h"

#include "core/text/VDebug.h"
#include "core/data/BoosterTimer.h"

using savejson::Json;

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
