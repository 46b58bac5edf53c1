#pragma once

#include "core/data/CurrencyHolder_SO.h"
#include "core/data/DataAsset.h"

// The single owner of the player's cash and gold. Gold changes are saved at once, cash changes
// reach the save store with the next currency save or on pause and quit.
class CurrencyManager_SO {
public:
    static constexpr const char* ResourceName = "CurrencyManager/Currency Manager SO";

    static CurrencyManager_SO& Instance() { return DataAsset<CurrencyManager_SO>::Instance(); }
    // The starting totals of the cells; the save store replaces them with the saved ones.
    void Load(const engine::DataReader& data);

    double TotalCashAmount() const { return currencyHolder.totalCash.Value(); }
    double TotalGoldAmount() const { return currencyHolder.totalGold.Value(); }
    CurrencyHolder_SO& CurrencyHolder() { return currencyHolder; }

    void AddCash(double value);
    // Spending more than is owned leaves 0; the event carries the amount asked for.
    void SpendCash(double value);
    void AddGold(double value);
    // No lower clamp: callers check the total first. Without savePrefsImmediately the record is
    // written but waits for the flush of what the gold bought, so that both are durable together.
    void SpendGold(double value, bool savePrefsImmediately = true);

private:
    CurrencyHolder_SO currencyHolder;
};
