#pragma once

#include "core/save/SaveJson.h"

#include <map>
#include <string>

// The saved stock counts (key "stockData"): "1" from stock kind name ("DAILY_FREE_PACK") to its
// count. The stock container is not part of the game yet; SaveManager keeps the loaded record.
struct StockData {
    std::map<std::string, int> StockDataDictionary;

    void Write(savejson::Writer& w) const {
        w.BeginObject();
        savejson::WriteTextMap(w, "1", StockDataDictionary, [&w](int count) { w.Int(count); });
        w.EndObject();
    }
    static StockData FromJson(const savejson::Json& record);
};
