#include "core/save/AnalyticsListenerData.h"

using savejson::Json;

void AnalyticsListenerData::Write(savejson::Writer& w) const {
    w.BeginObject();
    w.Key("1");
    w.BeginObject();
    savejson::Write(w, "1", TotalCashAnalytics.step);
    savejson::Write(w, "2", TotalCashAnalytics.totalCash);
    w.EndObject();
    w.EndObject();
}

AnalyticsListenerData AnalyticsListenerData::FromJson(const Json& r) {
    AnalyticsListenerData d;
    if (const Json* total = savejson::Find(r, "1"); total && !total->is_null()) {
        savejson::RequireObject(*total, "1");
        savejson::Read(*total, "1", d.TotalCashAnalytics.step);
        savejson::Read(*total, "2", d.TotalCashAnalytics.totalCash);
    }
    return d;
}
