#pragma once

#include "engine/core/Component.h"

#include <string_view>

class ReferenceManager;

// The only writer of the save store: loads the saved records at start and writes them back, each
// record as JSON text under its key. A save with flush makes everything written so far durable.
class SaveManager : public engine::Component {
public:
    static constexpr std::string_view GlobalDataKey = "globalData";
    static constexpr std::string_view CurrencyDataKey = "currencyData";

    void Init(ReferenceManager& referenceManager);

    // Writes every record and flushes the store once.
    static void SaveData();
    static void SaveGlobalGameData(bool flush);
    static void SaveCurrencyData(bool flush);

    // Sessions so far: the plain preference "SessionCount", 1 before the first court load.
    static int SessionCount();
    static void SetSessionCount(int count);

private:
    static void LoadGlobalGameData();
    static void LoadCurrencyData();
};
