#pragma once

#include "core/save/SaveJson.h"

#include <map>

// One guaranteed-in-X pack's counter.
struct GuaranteedInXPacketVariablesData {
    int currentCounter = 0; // "1"
};

// The saved guarantee counters (key "allGuaranteePacketData"): "1" from pack id to its record.
// Loaded into the packs and written from them through GuaranteedPackCounters; ids no pack has are
// kept as loaded.
struct AllGuaranteedInXPackData {
    std::map<int, GuaranteedInXPacketVariablesData> guaranteedInXPacketVariablesDatas;

    // The record as one JSON object.
    void Write(savejson::Writer& w) const;
    static AllGuaranteedInXPackData FromJson(const savejson::Json& record);
};
