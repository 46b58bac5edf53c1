#pragma once

#include "core/data/DataAsset.h"

namespace engine {
class DataReader;
}

// The running total-cash analytics record: reported once per step of the total.
struct TotalCashAnalytics {
    int step = 1;
    double totalCash = 0;
};

// Holds the total-cash analytics record for the analytics listener; loaded by
// resource name on first use.
class AnalyticsListenerVariables_SO {
public:
    static constexpr const char* ResourceName = "_Analytics Listener Variables Holder";
    static AnalyticsListenerVariables_SO& Instance();

    // The authored record: {"totalCashAnalytics": {"step": int >= 1, "totalCash": number >= 0}}.
    void Load(const engine::DataReader& data);

    ::TotalCashAnalytics totalCashAnalytics;
    ::TotalCashAnalytics& TotalCashAnalytics() { return totalCashAnalytics; }

    // A new record: step 1, totalCash 0.
    void SetToDefaultValues();
};
