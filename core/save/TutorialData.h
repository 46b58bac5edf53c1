#pragma once

#include "core/save/SaveJson.h"

#include <map>
#include <optional>
#include <string>

// Tutorial group states as stored: NotStarted 0, InProgress 1, Completed 2, Listening 3.
namespace tutorialState {
inline constexpr int NotStarted = 0, InProgress = 1, Completed = 2, Listening = 3;
}

// The saved tutorial progress (key "tutorialData"). The loaded object stays as
// GlobalVariablesHolder_SO::TutorialData; the tutorial steps read and write "3" to "6" on it.
struct TutorialData {
    std::optional<std::map<std::string, bool>> tutorialGroupNameAndCompletionDict; // "1", the older form
    std::map<std::string, int> tutorialGroupNameAndStateDict;                      // "2"
    int PlayerUpgradeCount = 0;                                                    // "3"
    float TimeElapsedSinceBeginningOfStoreStep = 0;                                // "4"
    bool HasUserEverVisitedStore = false;                                          // "5"
    float PreviousMapReminderTimer = 0;                                            // "6"

    // The older form is turned into group states once: "2" is rebuilt from "1" (true Completed,
    // false NotStarted) and "1" is cleared, so that later progress is never overwritten by it.
    void MigrateOldForm();

    // The record as one JSON object.
    void Write(savejson::Writer& w) const;
    static TutorialData FromJson(const savejson::Json& record);
};
