/*
 * Carries court progress, seats and perks between the live courts, a map keyed by court index, and
 * JSON. Saving refills the map from the courts and then writes it; loading parses it, and Apply
 * copies it to the courts, with CheckRanges there to test it against the catalogues first. Records
 * find their court through Map_SO::Index(), so the courts must be numbered before the map is
 * filled or applied. Slots and perks are matched by position and are optional: an absent list is
 * written as null and leaves the live one alone.
 */
#include "core/save/AllMapData.h"

#include "core/save/RecordRefill.h"

#include "core/data/AllMaps_SO.h"
#include "core/data/AllPlayerCards_SO.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/CourtPerkCatalogue.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/data/Map_SO.h"
#include "core/data/Slot_SO.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <iterator>
#include <string>

using savejson::Json;

void MapVariablesData::SetMapVariablesWithLoadedData(Map_SO& map) const {
    map.isUnlocked = isUnlocked;
    map.mapLevel.SetValue(mapLevel);
    auto& levels = map.upgradeLevels;
    levels.floorLevel.SetValue(floorLevel);
    levels.spectatorLevel.SetValue(spectatorLevel);
    levels.hoopLevel.SetValue(hoopLevel);
    levels.floorSubLevel.SetValue(floorSubLevel);
    levels.spectatorSubLevel.SetValue(spectatorSubLevel);
    levels.hoopSubLevel.SetValue(hoopSubLevel);
    map.lastActiveTime = lastActiveTime;
    if (slots) {
        // As far as both the court and the record have slots; the rest keep their values.
        const std::size_t count = std::min(slots->size(), map.slots.size());
        // With five live slots and three saved ones, positions 0 to 2 are set and positions 3 and
        // 4 are not touched.
        for (std::size_t i = 0; i < count; ++i) {
            // A null slot is passed over but still uses up its position. Saving pushes a default
            // record for such a slot, so the seats after it stay lined up.
            if (!map.slots[i]) continue;
            // Restores the id only. While AssignedPlayer() is null, saving falls back on this id,
            // so the seat survives a save made before a card is seated.
            map.slots[i]->assignedPlayerId = (*slots)[i].assignedPlayerId;
            map.slots[i]->lockStatus = (*slots)[i].lockStatus;
        }
    }
    if (passiveAbilitiesIds) {
        // A rerolled perk comes back at its position; the positions past either list keep theirs.
        const std::size_t count = std::min(passiveAbilitiesIds->size(), map.passiveAbilities.size());
        for (std::size_t i = 0; i < count; ++i) {
            // The id is looked up anew on each load. When the lookup gives null, this position
            // keeps the perk it has and the loop goes on, so one unknown id does not cost the
            // court its other saved perks.
            const int id = (*passiveAbilitiesIds)[i];
            if (Map_PassiveAbilityBase_SO* perk = CourtPerkCatalogue::Current().PerkById(id))
                map.passiveAbilities[i] = perk;
            else
                engine::Log::Error("the saved court perk id " + std::to_string(id) + " is no court perk; " + map.courtName +
                                   " keeps its perk at position " + std::to_string(i));
        }
    }
}

void MapVariablesData::Write(savejson::Writer& w) const {
    w.BeginObject();
    savejson::Write(w, "1", isUnlocked);
    savejson::Write(w, "2", mapLevel);
    savejson::Write(w, "3", floorLevel);
    savejson::Write(w, "4", spectatorLevel);
    savejson::Write(w, "5", hoopLevel);
    savejson::Write(w, "6", floorSubLevel);
    savejson::Write(w, "7", spectatorSubLevel);
    savejson::Write(w, "8", hoopSubLevel);
    savejson::Write(w, "9", lastActiveTime);
    // Null and an empty array mean different things here: null reads back as an absent list, [] as
    // a list with no slots. FromJson keeps the two apart.
    if (slots) {
        w.Key("10");
        w.BeginArray();
        for (const auto& slot : *slots) {
            w.BeginObject();
            savejson::Write(w, "1", slot.assignedPlayerId);
            // Stored as the enumerator's number, so reordering LockStatus would change the meaning
            // of existing saves.
            savejson::Write(w, "2", static_cast<int>(slot.lockStatus));
            w.EndObject();
        }
        w.EndArray();
    } else {
        savejson::WriteNull(w, "10");
    }
    if (passiveAbilitiesIds)
        savejson::WriteInts(w, "11", *passiveAbilitiesIds);
    else
        savejson::WriteNull(w, "11");
    w.EndObject();
}

MapVariablesData MapVariablesData::FromJson(const Json& r, std::string_view member) {
    savejson::RequireObject(r, member);
    MapVariablesData d;
    savejson::Read(r, "1", d.isUnlocked);
    savejson::Read(r, "2", d.mapLevel);
    savejson::Read(r, "3", d.floorLevel);
    savejson::Read(r, "4", d.spectatorLevel);
    savejson::Read(r, "5", d.hoopLevel);
    savejson::Read(r, "6", d.floorSubLevel);
    savejson::Read(r, "7", d.spectatorSubLevel);
    savejson::Read(r, "8", d.hoopSubLevel);
    savejson::Read(r, "9", d.lastActiveTime);
    if (const Json* list = savejson::Find(r, "10"); list && !list->is_null()) {
        savejson::RequireArray(*list, "10");
        // Engaged before the loop, so that an empty array still gives an engaged, empty list.
        d.slots.emplace();
        for (const Json& item : *list) {
            savejson::RequireObject(item, "10");
            SlotVariablesData slot;
            savejson::Read(item, "1", slot.assignedPlayerId);
            savejson::ReadEnum(item, "2", slot.lockStatus, static_cast<int>(LockStatus::UNLOCKED));
            d.slots->push_back(slot);
        }
    }
    if (const Json* list = savejson::Find(r, "11"); list && !list->is_null()) {
        savejson::RequireArray(*list, "11");
        d.passiveAbilitiesIds.emplace();
        for (const Json& item : *list) d.passiveAbilitiesIds->push_back(savejson::ToInt<int>(item, "11"));
    }
    return d;
}

AllMapData AllMapData::CreateMapVariablesDataForAllMaps(AllMaps_SO& maps) {
    AllMapData data;
    const auto& courts = maps.Map_SOs();
    // Numbers the live courts themselves, which is why maps is not const. This has to come before
    // the next loop, which uses Index() as the map key.
    for (std::size_t i = 0; i < courts.size(); ++i) courts[i]->Index(static_cast<int>(i));
    for (std::size_t i = 0; i < courts.size(); ++i) {
        MapVariablesData entry;
        entry.isUnlocked = i == 0;
        // Each seat starts locked with player id -1, then the first seat is unlocked. This happens
        // for each court that has slots, locked courts included: a court with four slots gets one
        // unlocked seat and three locked ones.
        entry.slots.emplace(courts[i]->slots.size());
        if (!entry.slots->empty()) entry.slots->front().UnlockSlot();
        data.mapVariablesDatas[courts[i]->Index()] = std::move(entry);
    }
    return data;
}

// An entry may still hold values from an earlier save, so the callback sets each field, and the
// optional perk list ends up filled, copied or reset on each of its three paths. A field added to
// MapVariablesData needs a line here as well, or it would go stale.
void AllMapData::SetMapDataValuesToMapVariableValuesForSaving(const AllMaps_SO& maps, const AllMapData& kept) {
    savejson::Refill(mapVariablesDatas, maps.Map_SOs(), [](const Map_SO& map) { return map.Index(); },
                     [&kept](MapVariablesData& entry, const Map_SO& court) {
        const Map_SO* map = &court;
        entry.isUnlocked = map->isUnlocked;
        entry.mapLevel = map->mapLevel.Value();
        const auto& levels = map->upgradeLevels;
        entry.floorLevel = levels.floorLevel.Value();
        entry.spectatorLevel = levels.spectatorLevel.Value();
        entry.hoopLevel = levels.hoopLevel.Value();
        entry.floorSubLevel = levels.floorSubLevel.Value();
        entry.spectatorSubLevel = levels.spectatorSubLevel.Value();
        entry.hoopSubLevel = levels.hoopSubLevel.Value();
        entry.lastActiveTime = map->lastActiveTime;
        if (!entry.slots) entry.slots.emplace();
        entry.slots->clear();
        for (const Slot_SO* slot : map->slots) {
            SlotVariablesData saved;
            if (slot) {
                // The seated card, else the seat the slot keeps (the runtime resets it on leaving).
                saved.assignedPlayerId = slot->AssignedPlayer() ? slot->AssignedPlayer()->id : slot->assignedPlayerId;
                saved.lockStatus = slot->lockStatus;
            }
            // Pushed for a null slot too, as a locked seat with id -1, so that a seat's position
            // in the record equals its position in the court.
            entry.slots->push_back(saved);
        }
        // A court with perks is written from its live list alone; kept is consulted only when that
        // list is empty.
        if (!map->passiveAbilities.empty()) {
            // Refilled in place: the list keeps its room from the last save.
            if (!entry.passiveAbilitiesIds) entry.passiveAbilitiesIds.emplace();
            entry.passiveAbilitiesIds->clear();
            for (const Map_PassiveAbilityBase_SO* perk : map->passiveAbilities)
                entry.passiveAbilitiesIds->push_back(CourtPerkCatalogue::Current().IdOf(*perk));
        } else if (auto it = kept.mapVariablesDatas.find(map->Index()); it != kept.mapVariablesDatas.end()) {
            // Copies the optional as it is, so a loaded record without a perk list stays without
            // one.
            entry.passiveAbilitiesIds = it->second.passiveAbilitiesIds;
        } else {
            // Neither source has perks for this court, so ids left in the entry by an earlier save
            // are dropped.
            entry.passiveAbilitiesIds.reset();
        }
    });
}

void AllMapData::Apply(AllMaps_SO& maps) const {
    for (const auto& [index, entry] : mapVariablesDatas) {
        const auto& courts = maps.Map_SOs();
        // Compares Index() and not the position in the list, so a court that has not been numbered
        // yet may be missed or mistaken for another.
        auto it = std::find_if(courts.begin(), courts.end(), [index = index](const Map_SO* m) { return m->Index() == index; });
        if (it == courts.end()) {
            engine::Log::Error("Save den gelen " + std::to_string(index) + " ID'li mapa bulunamadı");
            continue;
        }
        entry.SetMapVariablesWithLoadedData(**it);
    }
}

void AllMapData::CheckRanges(const AllPlayerCards_SO& players) const {
    const auto& subLevels = GameContstansHolder_SO::Instance().CourtMaxLevelSubLevels();
    // The size of the table serves as the highest level, which supposes its keys run from 1
    // without gaps: ten rows allow levels 1 to 10.
    const int highest = static_cast<int>(subLevels.size());
    for (const auto& [index, court] : mapVariablesDatas) {
        const std::string at = "1: court " + std::to_string(index) + ": ";
        const std::pair<int, int> parts[] = {{court.floorLevel, court.floorSubLevel},
                                             {court.spectatorLevel, court.spectatorSubLevel},
                                             {court.hoopLevel, court.hoopSubLevel}};
        // The order of parts is tied to the JSON keys. Part 0 is the floor, reported under "3" and
        // "6"; part 1 the spectators, under "4" and "7"; part 2 the hoop, under "5" and "8".
        for (std::size_t part = 0; part < std::size(parts); ++part) {
            const auto [level, subLevel] = parts[part];
            savejson::RequireRange(level, 1, highest, at + std::to_string(3 + part));
            const auto row = subLevels.find(level);
            // The limit depends on the level just checked: if the row for level 4 holds 5,
            // sub-levels 1 to 5 pass. A level without a row allows sub-level 1 only, which also
            // avoids reading through end().
            savejson::RequireRange(subLevel, 1, row == subLevels.end() ? 1 : row->second, at + std::to_string(6 + part));
        }
        if (!court.slots) continue;
        for (const SlotVariablesData& slot : *court.slots) {
            // An empty seat names no card, so there is nothing to look up.
            if (slot.assignedPlayerId == -1) continue;
            const auto& cards = players.PlayerCards();
            if (std::none_of(cards.begin(), cards.end(), [&](const Card_Player_SO* c) { return c->id == slot.assignedPlayerId; }))
                savejson::Fail(at + "10", "seats the player " + std::to_string(slot.assignedPlayerId) + ", who does not exist");
        }
    }
}

void AllMapData::Write(savejson::Writer& w) const {
    w.BeginObject();
    w.Key("1");
    w.BeginObject();
    for (const auto& [index, entry] : mapVariablesDatas) {
        savejson::WriteKey(w, index);
        // The entry is passed along with its index so that entryTexts can tell whether this court
        // changed. The callback produces the text of one court, and its key has already been
        // written above.
        entryTexts.Write(w, index, entry, [&entry](savejson::Writer& own) { entry.Write(own); });
    }
    w.EndObject();
    w.EndObject();
}

AllMapData AllMapData::FromJson(const Json& r) {
    AllMapData d;
    // A missing or null "1" gives an empty map, and applying that changes no court.
    if (const Json* entries = savejson::Find(r, "1"); entries && !entries->is_null()) {
        savejson::RequireObject(*entries, "1");
        for (const auto& [key, value] : entries->items())
            d.mapVariablesDatas[savejson::IntKey(key, "1")] = MapVariablesData::FromJson(value, "1");
    }
    return d;
}
