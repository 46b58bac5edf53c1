#pragma once

#include "core/save/SaveJson.h"

#include <map>

class Card_Booster_SO;
class AllBoosterCards_SO;

// One saved booster card: "1" the owned count.
struct BoosterVariablesData {
    int CardCount = 0;
    void SetBoosterVariablesWithLoadedData(Card_Booster_SO& card) const;
};

// The saved booster cards (key "allBoosterData"): "1" from card id to its record.
struct AllBoosterData {
    std::map<int, BoosterVariablesData> boosterVariablesDatas;

    static AllBoosterData CreateBoosterVariablesDataForAllBoosters(const AllBoosterCards_SO& cards);
    void SetBoosterDataValuesToBoosterVariableValuesForSaving(const AllBoosterCards_SO& cards);
    // Unknown ids are skipped with an error line.
    void Apply(AllBoosterCards_SO& cards) const;
    // Brings each card count into 0 to savejson::kMostCount.
    void CheckRanges();

    // The record as one JSON object.
    void Write(savejson::Writer& w) const;
    static AllBoosterData FromJson(const savejson::Json& record);
};
