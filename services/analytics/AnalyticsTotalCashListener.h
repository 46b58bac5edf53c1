#pragma once

#include "engine/core/Subscriptions.h"
#include "services/analytics/AnalyticsListener_Base.h"

struct TotalCashAnalytics;

// Keeps the total of all cash ever earned, and its decimal order (step), in the saved record.
class AnalyticsTotalCashListener final : public AnalyticsListener_Base {
public:
    // The live record, saved with the game.
    explicit AnalyticsTotalCashListener(TotalCashAnalytics& record) : record_(record) {}

    void Init() override;
    void Tick(float) override {}
    void OnDisable() override { subscriptions_.Clear(); }

    // Adds the amount; a total of at least 0 sets the step to the whole part of log10(total) + 1.
    void CashEarned(double amount);

private:
    TotalCashAnalytics& record_;
    engine::Subscriptions subscriptions_;
};
