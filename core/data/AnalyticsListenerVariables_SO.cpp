#include "core/data/AnalyticsListenerVariables_SO.h"

#include "engine/core/CallTrace.h"

AnalyticsListenerVariables_SO& AnalyticsListenerVariables_SO::Instance() {
    static AnalyticsListenerVariables_SO instance;
    return instance;
}

void AnalyticsListenerVariables_SO::SetToDefaultValues() {
    engine::CallTrace::Mark("AnalyticsListenerVariables_SO::SetToDefaultValues");
    totalCashAnalytics = TotalCashAnalytics{};
}
