#pragma once

#include "core/data/ValueCells.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class DataReader;
}

// The kinds of limited stock; saved by member name as dictionary keys.
enum class StockType : int { NONE = 0, DAILY_FREE_PACK = 1, DAILY_BASIC_PACK = 2, DAILY_REWARDED_PACK = 3 };

std::string_view StockTypeName(StockType type);

// The limited stock of one daily pack: how many can still be had until its restock refills it.
class Stock_SO {
public:
    std::string name; // the stock's asset name
    IntVariable stockCountVariable;
    int defaultStockCount = 0;

    bool HasStock() const { return stockCountVariable.Value() > 0; }
    // One unit less, announced and saved. Without savePrefsImmediately the stock record is written
    // but waits for the flush of the purchase's grant, so that both are durable together.
    void DecreaseStock(bool savePrefsImmediately = true);
    // Back to the default count, announced; saved with the next save.
    void RefillStockToDefaultValue();
    // Write the count without telling anyone (the reset and the load).
    void SetStockCountToDefault() { stockCountVariable.SetValue(defaultStockCount); }
    void SetStockCountToSavedValue(int value) { stockCountVariable.SetValue(value); }
    int DefaultStockCount() const { return defaultStockCount; }
    void DefaultStockCount(int value) { defaultStockCount = value; }
    IntVariable& StockCountVariable() { return stockCountVariable; }
    // The kind this stock is listed under in the global container; NONE, with an error line, when it
    // is not listed.
    StockType GetStockTypeFromStockContainer() const;
};

// Every stock under its kind, in table order.
class StockContainer_SO {
public:
    std::vector<std::pair<StockType, Stock_SO*>> stockDictionary;

    void SetStockValuesToDefault();
    // The stock listed under type, or none.
    Stock_SO* StockOf(StockType type) const;
    // The authored stocks, owned here, each at its default count:
    // [{"stockType": "DAILY_FREE_PACK", "name": "...", "defaultStockCount": 1}], each kind once.
    void Load(const engine::DataReader& list);

private:
    std::vector<std::unique_ptr<Stock_SO>> owned_;
};
