#pragma once

#include "core/save/SaveJson.h"

#include <map>
#include <string>

class StockContainer_SO;

// The saved stock counts (key "stockData"): "1" from stock kind name ("DAILY_FREE_PACK") to its
// count. A kind the container does not list stays in the record as it was.
struct StockData {
    std::map<std::string, int> StockDataDictionary;

    // Every listed stock takes its saved count (at least 0), or its default count when none is saved.
    void ApplyTo(StockContainer_SO& container) const;
    // The counts of every listed stock, by kind name.
    void SetFrom(const StockContainer_SO& container);

    void Write(savejson::Writer& w) const {
        w.BeginObject();
        savejson::WriteTextMap(w, "1", StockDataDictionary, [&w](int count) { w.Int(count); });
        w.EndObject();
    }
    static StockData FromJson(const savejson::Json& record);
};
