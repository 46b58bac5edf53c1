#include "core/save/StockData.h"

#include "core/data/Stock_SO.h"

#include <algorithm>

StockData StockData::FromJson(const savejson::Json& r) {
    StockData d;
    if (const savejson::Json* entries = savejson::Find(r, "1"); entries && !entries->is_null()) {
        savejson::RequireObject(*entries, "1");
        for (const auto& [name, count] : entries->items()) d.StockDataDictionary[name] = savejson::ToInt<int>(count, "1");
    }
    return d;
}

void StockData::ApplyTo(StockContainer_SO& container) const {
    for (const auto& [type, stock] : container.stockDictionary) {
        if (!stock) continue;
        const auto saved = StockDataDictionary.find(std::string(StockTypeName(type)));
        if (saved == StockDataDictionary.end()) stock->SetStockCountToDefault();
        else stock->SetStockCountToSavedValue(std::max(0, saved->second));
    }
}

void StockData::SetFrom(const StockContainer_SO& container) {
    for (const auto& [type, stock] : container.stockDictionary)
        if (stock) StockDataDictionary[std::string(StockTypeName(type))] = stock->stockCountVariable.Value();
}
