#include "core/data/Stock_SO.h"

#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/EventManager.h"
#include "core/save/SaveManager.h"
#include "core/text/VDebug.h"

std::string_view StockTypeName(StockType type) {
    switch (type) {
    case StockType::NONE: return "NONE";
    case StockType::DAILY_FREE_PACK: return "DAILY_FREE_PACK";
    case StockType::DAILY_BASIC_PACK: return "DAILY_BASIC_PACK";
    case StockType::DAILY_REWARDED_PACK: return "DAILY_REWARDED_PACK";
    }
    return "NONE";
}

void Stock_SO::DecreaseStock(bool savePrefsImmediately) {
    VDebug::Log("DecreaseStock");
    stockCountVariable.ApplyChange(-1);
    EventManager::StockHasChanged(this);
    SaveManager::SaveStockData(savePrefsImmediately);
}

void Stock_SO::RefillStockToDefaultValue() {
    stockCountVariable.SetValue(defaultStockCount);
    EventManager::StockHasChanged(this);
}

StockType Stock_SO::GetStockTypeFromStockContainer() const {
    for (const auto& [type, stock] : GlobalVariablesHolder_SO::Instance().stockContainer.stockDictionary)
        if (stock == this) return type;
    VDebug::LogError("NO KEY FOUND IN STOCK CONTAINER." + name + " IS NOT AVAILABLE IN STOCK CONTAINER");
    return StockType::NONE;
}

void StockContainer_SO::SetStockValuesToDefault() {
    for (const auto& [type, stock] : stockDictionary)
        if (stock) stock->SetStockCountToDefault();
}
