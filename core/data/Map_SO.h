#pragma once

#include "core/data/CardEnums.h"
#include "core/data/Map_UpgradeBaseValues_SO.h"
#include "core/data/Map_UpgradeLevels_SO.h"
#include "core/data/Map_UpgradePrices_SO.h"
#include "core/data/Map_UpgradeValues_SO.h"
#include "core/data/Stats_SO.h"
#include "engine/platform/DateTime.h"

#include <string>
#include <vector>

class Slot_SO;
class Map_PassiveAbilityBase_SO;

// A court: its scene, its five slots, its part upgrades and its multiplier range.
class Map_SO {
public:
    virtual ~Map_SO() = default;

    int id = 0;
    int index = 0; // position in the court catalogue
    std::string courtName;
    std::string sceneName;
    std::string visual;
    std::string icon;
    double price = 0;
    bool isUnlocked = false;
    engine::DateTime lastActiveTime;
    std::vector<Slot_SO*> slots; // in slot order; the slot catalogue owns them
    int requiredLevelToUnlock = 0;
    IntVariable mapLevel{1};
    Map_UpgradeBaseValues_SO baseUpgradeValues;
    Map_UpgradeValues_SO currentUpgradeValues;
    Map_UpgradeValues_SO finalUpgradeValues;
    Map_UpgradeLevels_SO upgradeLevels;
    Map_UpgradeLevels_SO upgradeMaxLevels;
    Map_UpgradePrices_SO upgradePrices;
    FloatVariable boosterSpectator{1};
    Stats_SO boosterPlayerStats;
    std::vector<Map_PassiveAbilityBase_SO*> passiveAbilities; // perk definitions own them
    Stats_SO passiveAbilityStatValues{Stats_SO::NeutralFactors{}};
    float mapMultiplierInitValue = 1;
    float mapMultiplierMaxValue = 1;

    int Id() const { return id; }
    int Index() const { return index; }
    void Index(int value) { index = value; }
    void MapMultiplierInitValue(float value) { mapMultiplierInitValue = value; }
    void MapMultiplierMaxValue(float value) { mapMultiplierMaxValue = value; }

    static constexpr int CourtStatCount = 3; // floor, spectator, hoop
    // Sub-level steps from the bottom to the top of all three parts.
    int CourtTotalUpgrades() const;
    float MapMultiplierStep() const;
    float MapCurrentLevel() const;
    // Rises by one step per sub-level passed, from the init value to the max value.
    float CourtMultiplier() const;
    MapUpgradeAvailableState GetStatUpgradeState(MapUpgradeType statType) const;

    // Sums over the seated slots; empty slots add nothing.
    virtual double BaseIncomePerSecond() const;
    virtual double FinalIncomePerSecond() const;
    virtual double BoostedIncomePerSecond() const;
    // The same with the critical multiplier given.
    double BaseIncomePerSecond(double critMultiplier) const;
    double FinalIncomePerSecond(double critMultiplier) const;
    double BoostedIncomePerSecond(double critMultiplier) const;

    // id, courtName, sceneName, visual, icon, baseUpgradeValues, upgradeMaxLevels
    // {floor|spectator|hoop: {level, subLevel}}.
    void Load(const engine::DataReader& data);
};
