#pragma once

#include "core/data/AnalyticsListenerVariables_SO.h"
#include "core/save/SaveJson.h"

// The saved total-cash analytics state (key "analyticslistenerData"): "1" {"1" step, "2" total}.
struct AnalyticsListenerData {
    ::TotalCashAnalytics TotalCashAnalytics; // step 1, total 0

    void SetValuesForSaving(const AnalyticsListenerVariables_SO& variables) { TotalCashAnalytics = variables.totalCashAnalytics; }
    void SetWithLoadedData(AnalyticsListenerVariables_SO& variables) const { variables.totalCashAnalytics = TotalCashAnalytics; }
    // The record as one JSON object.
    void Write(savejson::Writer& w) const;
    static AnalyticsListenerData FromJson(const savejson::Json& record);
};
