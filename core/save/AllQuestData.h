#pragma once

#include "core/save/SaveJson.h"

#include <map>

// Quest states as stored: ReadyToFinish 0, Started 1, Locked 2, Success 3.
namespace questStatus {
inline constexpr int ReadyToFinish = 0, Started = 1, Locked = 2, Success = 3;
}

// One saved quest.
struct QuestVariablesData {
    int eQuestStatus = questStatus::Locked; // "1"
    int currentValue = 0;                   // "2"
    int currentStep = 1;                    // "3"
    int unClaimedRewardCount = 0;           // "4"
};

// The saved quests (key "allQuestData"): "1" from quest id to its record. The quest catalogue
// is not part of the game yet; SaveManager keeps the loaded record and writes it back as it is.
struct AllQuestData {
    std::map<int, QuestVariablesData> questVariablesDatas;

    // The record as one JSON object.
    void Write(savejson::Writer& w) const;
    static AllQuestData FromJson(const savejson::Json& record);
};
