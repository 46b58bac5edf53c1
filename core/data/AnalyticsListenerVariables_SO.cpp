#include "core/data/AnalyticsListenerVariables_SO.h"

#include "core/data/GameContstansHolder_SO.h"
#include "engine/assets/DataReader.h"
#include "engine/core/CallTrace.h"

AnalyticsListenerVariables_SO& AnalyticsListenerVariables_SO::Instance() {
    return DataAsset<AnalyticsListenerVariables_SO>::Instance();
}

void AnalyticsListenerVariables_SO::Load(const engine::DataReader& data) {
    const auto record = data["totalCashAnalytics"];
    totalCashAnalytics.step = record["step"].Int(1);
    totalCashAnalytics.totalCash = record["totalCash"].Double(0);
}

void AnalyticsListenerVariables_SO::SetToDefaultValues() {
    engine::CallTrace::Mark("AnalyticsListenerVariables_SO::SetToDefaultValues");
    totalCashAnalytics = ::TotalCashAnalytics{};
}
