#pragma once

#include "core/save/SaveJson.h"

#include <map>

// One guaranteed-in-X pack's counter.
struct GuaranteedInXPacketVariablesData {
    int currentCounter = 0; // "1"
};

// The saved guarantee counters (key "allGuaranteePacketData"): "1" from pack id to its record.
// The packs are not part of the game yet; SaveManager keeps the loaded record and writes it back.
struct AllGuaranteedInXPackData {
    std::map<int, GuaranteedInXPacketVariablesData> guaranteedInXPacketVariablesDatas;

    // The record as one JSON object.
    void Write(savejson::Writer& w) const;
    static AllGuaranteedInXPackData FromJson(const savejson::Json& record);
};
