#include "core/save/AnalyticsListenerData.h"

using savejson::Json;

Json AnalyticsListenerData::ToJson() const {
    return Json{{"1", Json{{"1", TotalCashAnalytics.step}, {"2", TotalCashAnalytics.totalCash}}}};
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
