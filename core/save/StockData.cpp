#include "core/save/StockData.h"

StockData StockData::FromJson(const savejson::Json& r) {
    StockData d;
    if (const savejson::Json* entries = savejson::Find(r, "1"); entries && !entries->is_null()) {
        savejson::RequireObject(*entries, "1");
        for (const auto& [name, count] : entries->items()) d.StockDataDictionary[name] = savejson::ToInt<int>(count, "1");
    }
    return d;
}
