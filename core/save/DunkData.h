#pragma once

#include "core/save/SaveJson.h"

#include <vector>

// The dunk mini-game's rotation: dunks and players not used yet.
struct DunkUsageVariables {
    std::vector<int> unusedDunks;   // "1"
    std::vector<int> unusedPlayers; // "2"
};

// The saved rotation (key "dunkData"): "1" the usage lists. The dunk state is not part of the
// game yet; SaveManager keeps the loaded record and writes it back.
struct DunkData {
    DunkUsageVariables dunkUsageVariables;

    void Write(savejson::Writer& w) const {
        w.BeginObject();
        w.Key("1");
        w.BeginObject();
        savejson::WriteInts(w, "1", dunkUsageVariables.unusedDunks);
        savejson::WriteInts(w, "2", dunkUsageVariables.unusedPlayers);
        w.EndObject();
        w.EndObject();
    }
    static DunkData FromJson(const savejson::Json& record);
};
