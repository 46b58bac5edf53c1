#pragma once

#include "core/save/AllGuaranteedInXPackData.h"
#include "core/save/AllMapData.h"
#include "core/save/AllQuestData.h"
#include "core/save/BoosterTimerData.h"
#include "core/save/DunkData.h"
#include "core/save/StockData.h"
#include "engine/core/Component.h"

#include <string_view>
#include <vector>

class ReferenceManager;

// The only writer of the save store: loads the saved records at start and writes them back, each
// record as JSON text under its key. A save with flush makes everything written so far durable.
//
// A record that does not parse, holds a member of the wrong kind or a value out of the range the
// catalogues allow, is copied to "<key>.corrupt" (numbered, never overwritten), logged, and
// replaced by that record's fresh values; the other records still load. No number that is not
// finite is ever written.
//
// The records whose live owners are not part of the game yet (quests, dunk rotation, and the court
// perk ids) are kept here as loaded, so that every save writes them back unchanged. The guarantee
// counters are kept too, and reach their packs through GuaranteedPackCounters.
class SaveManager : public engine::Component {
public:
    static constexpr std::string_view GlobalDataKey = "globalData";
    static constexpr std::string_view AllMapDataKey = "allMapData";
    static constexpr std::string_view AllPlayerDataKey = "allPlayerData";
    static constexpr std::string_view AllBoosterDataKey = "allBoosterData";
    static constexpr std::string_view AllQuestDataKey = "allQuestData";
    static constexpr std::string_view AllGuaranteePacketDataKey = "allGuaranteePacketData";
    static constexpr std::string_view CurrencyDataKey = "currencyData";
    static constexpr std::string_view StockDataKey = "stockData";
    static constexpr std::string_view TutorialDataKey = "tutorialData";
    static constexpr std::string_view AnalyticsListenerDataKey = "analyticslistenerData";
    static constexpr std::string_view BoosterActiveTimerDataKey = "boosterActiveTimerData";
    static constexpr std::string_view BoosterCooldownTimerDataKey = "boosterCooldownTimerData";
    static constexpr std::string_view DunkDataKey = "dunkData";
    static constexpr std::string_view EmptyRecordError = "Corrupted Data! Save Engellendi!";

    ~SaveManager() override;

    // The SaveManager that ran Init; none before.
    static SaveManager* Instance() { return instance; }

    // Keeps the first instance and loads every record into the live state; a second instance
    // loads nothing.
    void Init(ReferenceManager& referenceManager);

    // Reads every record into the live state (Init does it once at start-up).
    static void LoadAll();
    // The keys of the records the last load had to start afresh, in load order: set aside as
    // unreadable, or, for the courts and the players, missing from a save that had them (its
    // start grant is done).
    // What the other records need of them is restored (RestoreWhatOthersNeed).
    static const std::vector<std::string_view>& RecordsStartedAfresh() { return startedAfresh; }
    // Writes every record in load order and flushes the store once.
    static void SaveData();
    static void SaveGlobalGameData(bool savePrefsImmediately);
    static void SaveMapData(bool savePrefsImmediately);
    static void SavePlayerData(bool savePrefsImmediately);
    static void SaveBoosterData(bool savePrefsImmediately);
    static void SaveQuestData(bool savePrefsImmediately);
    static void SaveGuaranteedInXPacketData(bool savePrefsImmediately);
    static void SaveCurrencyData(bool savePrefsImmediately);
    static void SaveStockData(bool savePrefsImmediately);
    // Both booster timer records.
    static void SaveBoosterTimers(bool savePrefsImmediately);
    static void SaveBoosterTimersData(std::string_view boosterTimerSaveName, const std::vector<BoosterTimerProperties>& timers,
                                      bool savePrefsImmediately);
    static void SaveTutorialData(bool savePrefsImmediately);
    static void SaveAnalyticsListenerData(bool savePrefsImmediately);
    static void SaveDunkData(bool savePrefsImmediately);
    // With true, writes the currency record and flushes the store. A flush that fails does not
    // end the game: the writes wait for the next flush (SaveFlusher).
    static void SavePrefs(bool value);

    // Plain preference values.
    // "tutorial_end": true while the key exists; false removes it.
    static bool IsTutorialComplete();
    static void IsTutorialComplete(bool value);
    // "SessionCount": sessions so far, 1 before the first court load.
    static int SessionCount();
    static void SetSessionCount(int count);
    // "LastNewCourtOfferCourtIndex" (default 0) and "LastNewCourtOfferSlotIndex" (default -1).
    static int LastNewCourtOfferCourtIndex();
    static void LastNewCourtOfferCourtIndex(int value);
    static int LastNewCourtOfferSlotIndex();
    static void LastNewCourtOfferSlotIndex(int value);

    // The kept records, for the parts of the game that will own them.
    static AllQuestData& QuestData() { return kept.quests; }
    static AllGuaranteedInXPackData& GuaranteedInXPackData() { return kept.guaranteedPacks; }
    static StockData& Stock() { return kept.stock; }
    static DunkData& Dunk() { return kept.dunk; }

private:
    static void FlushStore();
    static void RestoreWhatOthersNeed();

    struct Kept {
        AllMapData maps; // for the court perk ids
        AllQuestData quests;
        AllGuaranteedInXPackData guaranteedPacks;
        StockData stock;
        DunkData dunk;
    };

    static inline SaveManager* instance = nullptr;
    static inline bool recordsLoaded = false; // from the first load until this instance goes
    static inline Kept kept;
    static inline std::vector<std::string_view> startedAfresh;
    ReferenceManager* referenceManager = nullptr;
};
