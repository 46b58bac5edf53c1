#pragma once

#include "engine/core/Component.h"

#include <string_view>

class ReferenceManager;

// The only writer of the save store: loads the saved records at start and writes them back.
class SaveManager : public engine::Component {
public:
    static constexpr std::string_view GlobalDataKey = "globalData";

    void Init(ReferenceManager& referenceManager);
    // Writes every record and flushes the store once.
    void SaveData();
    void SaveGlobalGameData(bool flush);

private:
    void LoadGlobalGameData();
};
