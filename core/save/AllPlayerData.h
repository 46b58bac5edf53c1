#pragma once

#include "core/data/CardEnums.h"
#include "core/data/GameEnums.h"
#include "core/save/SaveJson.h"

#include <map>

class Card_Player_SO;
class AllPlayerCards_SO;

// One saved player card. "0" is the count of cards owned beyond the current star (the total is
// rebuilt from it and the star level); there is no member "1".
struct PlayerVariablesData {
    int cardAmountAtCurrentStar = 0;                                              // "0"
    int starCount = 0;                                                            // "2"
    int moneyPerShotLevel = 1, speedLevel = 1, accuracyLevel = 1, criticalLevel = 1;  // "3" to "6"
    int moneyPerShotSubLevel = 1, speedSubLevel = 1, accuracySubLevel = 1, criticalSubLevel = 1; // "7" to "10"
    int moneyPerShotActualLevel = 1, speedActualLevel = 1, accuracyActualLevel = 1, criticalActualLevel = 1; // "11" to "14"
    unsigned int lastCardUpdate = 0;                                              // "15"
    unsigned int unlockTimeInt = 0;                                               // "16"
    float stamina = 100;                                                          // "17"
    LockStatus lockStatus = LockStatus::LOCKED;                                   // "18"
    SeenStatus newCardIconSeenStatus = SeenStatus::Seen;                          // "19"
    bool IsPerkNotificationSeen = false;                                          // "20"

    bool operator==(const PlayerVariablesData&) const = default;

    static PlayerVariablesData From(const Card_Player_SO& card);
    void SetPlayerVariablesWithLoadedData(Card_Player_SO& card) const;
    // The record as one JSON object.
    void Write(savejson::Writer& w) const;
    static PlayerVariablesData FromJson(const savejson::Json& record);
};

// The saved player cards (key "allPlayerData"): "1" from card id to its record.
struct AllPlayerData {
    std::map<int, PlayerVariablesData> playerVariablesDatas;

    static AllPlayerData CreatePlayerVariablesDataForAllPlayers(const AllPlayerCards_SO& cards);
    void SetPlayerDataValuesToPlayerVariableValuesForSaving(const AllPlayerCards_SO& cards);
    // Unknown ids are skipped with an error line.
    void Apply(AllPlayerCards_SO& cards) const;
    // Throws savejson::RecordError for a value the catalogues do not allow: a star past its
    // rarity's highest, a stat level past that star's cap, a sub-level past its stat's count, an
    // actual level past what those make. Stamina is brought into 0 to 100, and the cards owned
    // into 0 to savejson::kMostCount.
    void CheckRanges(const AllPlayerCards_SO& cards);

    // The record as one JSON object.
    void Write(savejson::Writer& w) const;
    static AllPlayerData FromJson(const savejson::Json& record);

private:
    // The largest record: a record refilled and written again rewrites only the cards that changed.
    mutable savejson::EntryTexts<PlayerVariablesData> entryTexts;
};
