#include "core/data/Stock_SO.h"

#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/EventManager.h"
#include "core/save/SaveManager.h"
#include "core/text/VDebug.h"
#include "engine/assets/DataReader.h"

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

Stock_SO* StockContainer_SO::StockOf(StockType type) const {
    for (const auto& [listed, stock] : stockDictionary)
        if (listed == type) return stock;
    return nullptr;
}

void StockContainer_SO::Load(const engine::DataReader& list) {
    static constexpr StockType kKinds[] = {StockType::DAILY_FREE_PACK, StockType::DAILY_BASIC_PACK, StockType::DAILY_REWARDED_PACK};
    stockDictionary.clear();
    owned_.clear();
    for (std::size_t i = 0; i < list.Size(); ++i) {
        const engine::DataReader entry = list.At(i);
        const engine::DataReader kindNode = entry["stockType"];
        const std::string kindName = kindNode.String();
        StockType type = StockType::NONE;
        for (StockType kind : kKinds)
            if (StockTypeName(kind) == kindName) type = kind;
        if (type == StockType::NONE) kindNode.Fail("is no stock kind (DAILY_FREE_PACK, DAILY_BASIC_PACK or DAILY_REWARDED_PACK)");
        if (StockOf(type)) kindNode.Fail("lists a stock kind a second time");
        auto stock = std::make_unique<Stock_SO>();
        stock->name = entry["name"].String();
        stock->defaultStockCount = entry["defaultStockCount"].Int(0, 1000);
        stock->SetStockCountToDefault();
        stockDictionary.emplace_back(type, stock.get());
        owned_.push_back(std::move(stock));
    }
}
