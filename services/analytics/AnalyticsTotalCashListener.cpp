#include "services/analytics/AnalyticsTotalCashListener.h"

#include "core/data/AnalyticsListenerVariables_SO.h"
#include "core/events/EventManager.h"

#include <cmath>

void AnalyticsTotalCashListener::Init() {
    subscriptions_.Add(EventManager::OnCashEarned, this, &AnalyticsTotalCashListener::CashEarned);
}

void AnalyticsTotalCashListener::CashEarned(double amount) {
    const double total = record_.totalCash + amount;
    if (!std::isfinite(total)) return; // a saved total stays a number
    record_.totalCash = total;
    if (total < 0) return;
    // log10(0) has no whole part: a total of nothing is in the first step.
    record_.step = total > 0 ? static_cast<int>(std::trunc(std::log10(total))) + 1 : 1;
}
