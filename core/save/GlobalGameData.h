#pragma once

#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/save/SaveJson.h"
#include "engine/platform/DateTime.h"

#include <cstdint>
#include <memory>
#include <vector>

class UnbiasedTimerObject;

// A saved countdown: "st" status, "sn" name, "utet" end on the online clock, "isOnTimerList";
// the two remaining-time members are written for readers of the save and never read back.
namespace unbiasedtimerjson {
savejson::Json Write(const std::shared_ptr<UnbiasedTimerObject>& timer);
// Null reads as none.
std::shared_ptr<UnbiasedTimerObject> Read(const savejson::Json& value, std::string_view member);
} // namespace unbiasedtimerjson

// The state of the double-XP campaign (member "25" of the global record).
struct DoubleXpRewardedPanelData {
    int rewardedCount = 0;                                              // "1"
    std::shared_ptr<UnbiasedTimerObject> doubleXpRemainingTime;         // "2"
    engine::DateTime doubleXpStartTime = engine::DateTime::MaxValue();  // "3"
    std::shared_ptr<UnbiasedTimerObject> doubleXpBigRewardCooldownTime; // "4"
    bool isGoldMode = true;                                             // "5"
    bool isNotificationsEnabled = true;                                 // "6"

    // The record as one JSON object.
    void Write(savejson::Writer& w) const;
    static DoubleXpRewardedPanelData FromJson(const savejson::Json& record);
};

// The saved global state of GlobalVariablesHolder_SO (key "globalData").
struct GlobalGameData {
    int level = 1;                                                  // "1"
    double XPGainedInCurrentLevel = 0;                              // "2"
    std::vector<std::shared_ptr<UnbiasedTimerObject>> UnbiasedTimerList; // "3"
    engine::DateTime LastPlayTime;                                  // "6", unbiased now
    std::int64_t LastOnlineTimeDifference = 0;                      // "7", ticks
    bool IsVibrationEnabled = true;                                 // "9", always written true
    unsigned int SessionCount = 1;                                  // "10", always written 1
    int LastActiveMapIndex = 0;                                     // "11"
    int DunkClickCounter = 0;                                       // "12"
    int RateUsScreenShownCounter = 0;                               // "13"
    unsigned int LastCardUpdatedCounter = 0;                        // "14"
    bool IsNoAdsBought = false;                                     // "15"
    bool IsTeamManagerBought = false;                               // "16"
    bool SubscriptionStatus = false;                                // "17"
    int FreeRewardedCount = 0;                                      // "18"
    float SoundFXVolume = 1;                                        // "19"
    float MusicVolume = 0.7f;                                       // "20"
    float TimeSinceFirstSession = 0;                                // "21"
    int QualitySetting = 1;                                         // "22"
    bool IsLinearTutorialFinished = false;                          // "23"
    int DunkWithoutRewardedCounter = 0;                             // "24"
    std::shared_ptr<::DoubleXpRewardedPanelData> DoubleXpRewardedPanelData =
        std::make_shared<::DoubleXpRewardedPanelData>();            // "25"
    unsigned int AdStartCounter = 0;                                // "26"
    bool NoAdsOfferStarted = false;                                 // "27"
    int LastOfferMapIndex = -1;                                     // "28"
    ::EUState EUState = ::EUState::Unknown;                         // "29"
    ::ConsentState ConsentState = ::ConsentState::Unknown;          // "30"
    int IsConsentRecordWritten = 0;                                 // "31"
    int LastRewardedFameLevel = 1;                                  // "32"
    bool IsSwipeActive = false;                                     // "33", always written false
    int FreeStyleClickCounter = 0;                                  // "34"

    GlobalGameData();

    void SetGlobalGameDataValuesToGlobalVariablesValuesForSaving(GlobalVariablesHolder_SO& globals);
    void SetGlobalVariablesWithLoadedData(GlobalVariablesHolder_SO& globals) const;

    // The record as one JSON object.
    void Write(savejson::Writer& w) const;
    static GlobalGameData FromJson(const savejson::Json& record);
    // Throws savejson::RecordError for a user level below 1, which leaves nothing to load. Every
    // other member out of its range is brought into it (savejson::Bound): a volume outside 0 to 1,
    // negative XP or play time, a court index past the catalogue of courtCount courts, a clock
    // difference wider than any two plausible times, a count past savejson::kMostCount.
    void CheckRanges(int courtCount);
};
