#pragma once

// The running total-cash analytics record: reported once per step of the total.
struct TotalCashAnalytics {
    int step = 1;
    double totalCash = 0;
};

class AnalyticsListenerVariables_SO {
public:
    static AnalyticsListenerVariables_SO& Instance();

    TotalCashAnalytics totalCashAnalytics;

    void SetToDefaultValues();
};
