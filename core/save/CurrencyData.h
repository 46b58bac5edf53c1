#pragma once

#include "core/save/SaveJson.h"

class CurrencyManager_SO;

// The saved totals (key "currencyData"): "1" cash, "2" gold.
struct CurrencyData {
    double totalCash = 0;
    double totalGold = 0;

    void SetValuesToVariablesValuesForSaving(const CurrencyManager_SO& currency);
    void SetVariablesWithLoadedData(CurrencyManager_SO& currency) const;
    void Write(savejson::Writer& w) const {
        w.BeginObject();
        savejson::Write(w, "1", totalCash);
        savejson::Write(w, "2", totalGold);
        w.EndObject();
    }
    static CurrencyData FromJson(const savejson::Json& record);
    // Throws savejson::RecordError for negative cash, which spending never leaves.
    void CheckRanges() const { savejson::RequireRange(totalCash, 0.0, std::numeric_limits<double>::max(), "1"); }
};
