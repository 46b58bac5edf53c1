#pragma once

#include "core/save/SaveJson.h"

#include <memory>
#include <vector>

class AllBoosterCards_SO;
class AllMaps_SO;
class AllPlayerCards_SO;
class BoosterTimer;

// Booster timer kinds as stored.
enum class BoosterTimerType : int { MapBoosterTimer = 0, PlayerBoosterTimer = 1, GlobalBoosterTimer = 2 };

// One saved booster timer.
struct BoosterTimerProperties {
    BoosterTimerType TimerType = BoosterTimerType::MapBoosterTimer; // "tp"
    int Id = 0;             // "id": court id, player id, or 0 for a global timer
    bool IsTimeExpired = false; // "1"
    int BoosterId = 0;      // "2"
    float Lifetime = 0;     // "3", seconds
    float ElapsedTime = 0;  // "4", seconds
};

// The saved running boosters ("boosterActiveTimerData") or cooldowns ("boosterCooldownTimerData"):
// "1" the timers in list order.
struct BoosterTimerData {
    std::vector<BoosterTimerProperties> BoosterTimers;

    // Refills the record from live timers, in list order.
    void SetFromTimers(const std::vector<std::shared_ptr<BoosterTimer>>& timers);
    // One timer of its saved kind per entry, in record order.
    std::vector<std::shared_ptr<BoosterTimer>> ToTimers() const;

    // The record as one JSON object.
    void Write(savejson::Writer& w) const;
    // An entry of an unknown kind is dropped, as it cannot be restored.
    static BoosterTimerData FromJson(const savejson::Json& record);
    // Throws savejson::RecordError for a timer of a booster card, a court or a player card that
    // does not exist, or with a negative length or elapsed time.
    void CheckRanges(const AllBoosterCards_SO& boosters, const AllMaps_SO& maps, const AllPlayerCards_SO& players) const;
};
