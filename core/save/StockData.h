#pragma once

#include "core/save/SaveJson.h"

#include <map>
#include <string>

// The saved stock counts (key "stockData"): "1" from stock kind name ("DAILY_FREE_PACK") to its
// count. The stock container is not part of the game yet; SaveManager keeps the loaded record.
struct StockData {
    std::map<std::string, int> StockDataDictionary;

    savejson::Json ToJson() const { return savejson::Json{{"1", StockDataDictionary}}; }
    static StockData FromJson(const savejson::Json& record);
};
