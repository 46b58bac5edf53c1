#pragma once

#include "core/data/GameEnums.h"
#include "core/save/SaveJson.h"
#include "engine/platform/DateTime.h"

#include <map>
#include <optional>
#include <vector>

class Map_SO;
class AllMaps_SO;
class AllPlayerCards_SO;

// One seat of a saved court: "1" the seated player's id (-1 for none), "2" its lock state.
struct SlotVariablesData {
    int assignedPlayerId = -1;
    LockStatus lockStatus = LockStatus::LOCKED;

    void UnlockSlot() { lockStatus = LockStatus::UNLOCKED; }
    void AssignPlayer(int playerId) {
        assignedPlayerId = playerId;
        lockStatus = LockStatus::UNLOCKED;
    }
    bool operator==(const SlotVariablesData&) const = default;
};

// One saved court. A read record starts from these values; a new court entry is made by
// AllMapData::CreateMapVariablesDataForAllMaps.
struct MapVariablesData {
    bool isUnlocked = false;                                  // "1"
    int mapLevel = 1;                                         // "2"
    int floorLevel = 1, spectatorLevel = 1, hoopLevel = 1;    // "3" to "5"
    int floorSubLevel = 1, spectatorSubLevel = 1, hoopSubLevel = 1; // "6" to "8"
    engine::DateTime lastActiveTime = engine::DateTime::MinValue(); // "9"
    std::optional<std::vector<SlotVariablesData>> slots;     // "10"
    std::optional<std::vector<int>> passiveAbilitiesIds;      // "11"
    bool operator==(const MapVariablesData&) const = default;

    // The perks by their saved ids, for the positions the court holds (see CourtPerkCatalogue).
    void SetMapVariablesWithLoadedData(Map_SO& map) const;
    // The record as one JSON object.
    void Write(savejson::Writer& w) const;
    static MapVariablesData FromJson(const savejson::Json& record, std::string_view member);
};

// The saved courts (key "allMapData"): "1" from court index to its record.
struct AllMapData {
    std::map<int, MapVariablesData> mapVariablesDatas;

    // A fresh record: every court numbered by its catalogue position, the first one unlocked with
    // its first slot unlocked.
    static AllMapData CreateMapVariablesDataForAllMaps(AllMaps_SO& maps);
    // Fills from the live courts, their perks as ids. A court that holds no perks keeps the ids
    // of its loaded record (kept), so that ids this content cannot place are not lost.
    void SetMapDataValuesToMapVariableValuesForSaving(const AllMaps_SO& maps, const AllMapData& kept);
    // Applies each entry to the court of that index; unknown indexes are skipped with an error line.
    void Apply(AllMaps_SO& maps) const;
    // Throws savejson::RecordError for a value the catalogues do not allow: a part level outside
    // the court sub-level table, a sub-level past its level's count, a seat holding a player card
    // that does not exist. (The court level is worked out from the part levels at start.)
    void CheckRanges(const AllPlayerCards_SO& players) const;

    // The record as one JSON object.
    void Write(savejson::Writer& w) const;
    static AllMapData FromJson(const savejson::Json& record);

private:
    // A record refilled and written again rewrites only the courts that changed.
    mutable savejson::EntryTexts<MapVariablesData> entryTexts;
};
