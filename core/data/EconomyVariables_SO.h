#pragma once

#include "core/data/DataAsset.h"
#include "core/data/GameContstansHolder_SO.h"

#include <string>
#include <string_view>
#include <vector>

class ReferenceManager;
class RemoteConfigValuesHolder_SO;

// One court's multiplier range.
struct MapMultipliersMinMaxValues {
    float minVal = 0;
    float maxVal = 0;
};

// The economy constants used by the stat and price formulas, and the three lists that
// remote configuration overrides at start-up. Loaded by resource name on first use; every field is
// read directly by the stat and price formulas. The constructor defaults are kept; the shipped asset
// gives every value.
class EconomyVariables_SO {
public:
    static constexpr const char* ResourceName = "_Economy Variables Holder";
    static EconomyVariables_SO& Instance() {
        return DataAsset<EconomyVariables_SO>::Instance();
    }

    // Reads and validates the authored asset (every field required).
    void Load(const engine::DataReader& data);

    ReferenceManager* referenceManager = nullptr; // set by the start-up step
    float levelMultiplier = 1.2f;
    float baseXp = 20;
    double upgradeBasePrice = 20;
    double upgradePriceGrowthMultiplier = 1.06;
    RarityTable<float> upgradePriceRarityMultipliers{{1, 2, 4, 8}};
    double baseMoneyPerShotValue = 40;
    double moneyPerShotValueGrowthRateByLevel = 5;
    RarityTable<float> mpsValueRarityMultipliers{{1, 2, 4, 8}};
    float baseSpeedValue = 5;      // seconds per shot
    float speedIntervalStep = 0.018f;
    float maxSpeedVal = 0.5f;      // seconds per shot
    int speedSubLevelCountPerLevel = 5;
    float baseAccuracyValue = 50;
    float maxAccuracyIncrease = 20;
    float accuracyIntervalStep = 0.0008f;
    RarityTable<float> accuracyValueRarityMultiplier{{0, 10, 20, 30}};
    int accuracySubLevelCountPerLevel = 10;
    float baseCriticalValue = 1;
    float maxCriticalIncrease = 0.1f;
    float criticalIntervalStep = 0.0004f;
    RarityTable<float> criticalValueRarityMultiplier{{1, 2.5f, 5, 10}};
    float critMultiplier = 2;
    int criticalSubLevelCountPerLevel = 15;
    std::vector<double> mapUnlockPrices;  // by court position; overridden from remote configuration
    std::vector<int> mapUnlockLevels;     // user level required per court index
    std::vector<MapMultipliersMinMaxValues> mapMultipliersMinMaxValues; // per court index
    std::vector<double> slotUnlockPrices;      // by slot id; overridden from remote configuration
    std::vector<double> boostersWithAdsRates;  // four per court; overridden from remote configuration

    // Remote keys of the three lists.
    static constexpr const char* SlotUnlockPricesKey = "Slot_Unlock_Prices";
    static constexpr const char* MapUnlockPricesKey = "Map_Unlock_Prices";
    static constexpr const char* BoostersWithAdsRatesKey = "BoostersWithAds_Rates";

    // Keeps the registry and applies the three remote lists from the global holder's remote
    // values: each remote entry overwrites the authored entry at its position through
    // abbreviated_number::Parse. Entries past the authored list are ignored with a log line; an
    // empty or invalid JSON text keeps the authored list; an entry that does not parse keeps its
    // authored value (logged).
    void InitWhenRemoteConfigIsDone(ReferenceManager& referenceManager);
    // The same with the remote values given (tests).
    void ApplyRemoteLists(const RemoteConfigValuesHolder_SO& remoteValues);
    // One list: the text of a remote value, the members to join in order, the list to overwrite.
    // Returns the number of entries written. listName names the list in the log lines.
    static int ApplyRemoteList(std::string_view remoteKey, const std::string& jsonText,
                               const std::vector<std::string_view>& members, std::vector<double>& list);

    void Init() {}
};
