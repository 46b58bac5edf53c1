#pragma once

#include "core/data/Card_Base_SO.h"
#include "core/data/Stats_SO.h"

#include <array>
#include <string>
#include <vector>

class Slot_SO;
class Player_PassiveAbility_Base_SO;

// Current (or maximum) stat levels of a player card: level L and sub-level S per stat, and each
// stat's overall level. A new card stands at level 1, sub-level 1 everywhere.
class PlayerCard_StatLevels_SO {
public:
    IntVariable moneyPerShot_Level{1}, speed_Level{1}, accuracy_Level{1}, critical_Level{1};
    IntVariable moneyPerShot_SubLevel{1}, speed_SubLevel{1}, accuracy_SubLevel{1}, critical_SubLevel{1};
    int moneyPerShot_ActualLevel = 1, speed_ActualLevel = 1, accuracy_ActualLevel = 1, critical_ActualLevel = 1;

    const IntVariable& MoneyPerShotLevel() const { return moneyPerShot_Level; }
    const IntVariable& SpeedLevel() const { return speed_Level; }
    const IntVariable& AccuracyLevel() const { return accuracy_Level; }
    const IntVariable& CriticalLevel() const { return critical_Level; }
    const IntVariable& MoneyPerShotSubLevel() const { return moneyPerShot_SubLevel; }
    const IntVariable& SpeedSubLevel() const { return speed_SubLevel; }
    const IntVariable& AccuracySubLevel() const { return accuracy_SubLevel; }
    const IntVariable& CriticalSubLevel() const { return critical_SubLevel; }
    int MoneyPerShot_ActualLevel() const { return moneyPerShot_ActualLevel; }
    void MoneyPerShot_ActualLevel(int v) { moneyPerShot_ActualLevel = v; }
    int Speed_ActualLevel() const { return speed_ActualLevel; }
    void Speed_ActualLevel(int v) { speed_ActualLevel = v; }
    int Accuracy_ActualLevel() const { return accuracy_ActualLevel; }
    void Accuracy_ActualLevel(int v) { accuracy_ActualLevel = v; }
    int Critical_ActualLevel() const { return critical_ActualLevel; }
    void Critical_ActualLevel(int v) { critical_ActualLevel = v; }

    // The level and sub-level cells of a stat; none outside the four stats.
    const IntVariable* LevelOf(StatType stat) const;
    const IntVariable* SubLevelOf(StatType stat) const;
};

// Price of the next sub-level per stat, and the prices of the shown upgrade multipliers.
class PlayerCard_UpgradePrices_SO {
public:
    DoubleVariable moneyPerShot_Price, speed_Price, accuracy_Price, critical_Price;
    double X1Price = 0, X10Price = 0, MaxPrice = 0;

    const DoubleVariable& MoneyPerShotPrice() const { return moneyPerShot_Price; }
    const DoubleVariable& SpeedPrice() const { return speed_Price; }
    const DoubleVariable& AccuracyPrice() const { return accuracy_Price; }
    const DoubleVariable& CriticalPrice() const { return critical_Price; }
};

// One authored base-value table (maximum level, value at the top and at the start).
template <typename V>
struct StatBaseValues {
    int maxLevel = 0;
    V maxValue{};
    V baseValue{};
    int MaxLevel() const { return maxLevel; }
    V MaxValue() const { return maxValue; }
    V BaseValue() const { return baseValue; }
};
using MoneyPerShot_BaseValues_SO = StatBaseValues<double>;
using Speed_BaseValues_SO = StatBaseValues<float>;
using Accuracy_BaseValues_SO = StatBaseValues<float>;
using CriticalChance_BaseValues_SO = StatBaseValues<float>;

// Authored per card; the stat formulas use the economy constants instead.
class PlayerCard_BaseValues_SO {
public:
    MoneyPerShot_BaseValues_SO moneyPerShot_BaseValues;
    Speed_BaseValues_SO speed_BaseValues;
    Accuracy_BaseValues_SO accuracy_BaseValues;
    CriticalChance_BaseValues_SO criticalChance_BaseValues;

    void Load(const engine::DataReader& data);
};

struct PlayerOtherBoostStats {
    float accuracyValueBoostAtFastShotMode = 0;
};

// A player card: its figure, stat tables, star level, lock state and seat.
class Card_Player_SO : public Card_Base_SO {
public:
    using StatFlags = std::array<bool, 4>; // one per StatType

    IntVariable starLevel;
    FloatVariable stamina{100};
    std::string player_Template; // figure model address
    PlayerCard_BaseValues_SO baseStatValues;
    Stats_SO currentStatValues;
    Stats_SO finalStatValues;
    Stats_SO boostedStatValues;
    PlayerCard_StatLevels_SO statLevelsSo;
    PlayerCard_StatLevels_SO statMaxLevelsSo;
    PlayerCard_UpgradePrices_SO upgradePricesSo;
    LockStatus lockStatus = LockStatus::LOCKED;
    std::vector<Player_PassiveAbility_Base_SO*> passiveAbilities; // the card's perks (perk definitions own them)
    Stats_SO passiveAbilityStatValues{Stats_SO::NeutralFactors{}};
    std::string buttonVisual;
    StatFlags HasMapPassiveAbility{};
    StatFlags HasPlayerPassiveAbility{};
    StatFlags HasBoosterBoost{};
    PlayerOtherBoostStats playerOtherBoostStats;
    unsigned int unlockTimeInt = 0;
    Slot_SO* slot = nullptr;
    bool IsStaminaLocked = false;
    bool IsPerkNotificationSeen = false;
    bool IsTired = false;

    CardType type() const override { return CardType::PlayerCard; }
    using Card_Base_SO::type;
    // Clears the three per-stat flag arrays and the seat; the new-card counter stays.
    void SetToDefaultValues() override;

    virtual double BaseIncomePerSecond() const { return currentStatValues.GetIncomePerSecond(); }
    virtual double FinalIncomePerSecond() const { return finalStatValues.GetIncomePerSecond(); }
    virtual double BoostedIncomePerSecond() const { return boostedStatValues.GetIncomePerSecond(); }

    // Read-only links and tables.
    IntVariable& StarLevel() { return starLevel; }
    const IntVariable& StarLevel() const { return starLevel; }
    FloatVariable& Stamina() { return stamina; }
    const std::string& PlayerTemplate() const { return player_Template; }
    const PlayerCard_BaseValues_SO& BaseStatValues() const { return baseStatValues; }
    Stats_SO& CurrentStatValues() { return currentStatValues; }
    Stats_SO& FinalStatValues() { return finalStatValues; }
    Stats_SO& BoostedStatValues() { return boostedStatValues; }
    PlayerCard_StatLevels_SO& StatLevelsSo() { return statLevelsSo; }
    PlayerCard_StatLevels_SO& StatMaxLevelsSo() { return statMaxLevelsSo; }
    PlayerCard_UpgradePrices_SO& UpgradePricesSo() { return upgradePricesSo; }
    const std::vector<Player_PassiveAbility_Base_SO*>& PassiveAbilities() const { return passiveAbilities; }
    Stats_SO& PassiveAbilityStatValues() { return passiveAbilityStatValues; }
    const std::string& ButtonVisual() const { return buttonVisual; }
    PlayerOtherBoostStats& GetPlayerOtherBoostStats() { return playerOtherBoostStats; }
    LockStatus GetLockStatus() const { return lockStatus; }
    void SetLockStatus(LockStatus value) { lockStatus = value; }
    Slot_SO* Slot() const { return slot; }
    void Slot(Slot_SO* value) { slot = value; }
    const std::string& PlayerName() const { return card_Name; }
    void PlayerName(std::string value) { card_Name = std::move(value); }

    int IncomeMultiplier() const { return starLevel.Value(); }
    // The four overall stat levels minus 3: a new card (all at 1) is level 1.
    int Level() const;
    bool HasMaxStar() const;
    // Cards still missing for the next star (negative once more are owned); 0 at the top star.
    int StarUpRequiredCardCount() const;
    bool IsStarUpReady() const;
    // The last pack opening carried the card over its unlock count.
    bool IsUnlockedAtThisPackOpening() const;
    // The card count and the cards its star step holds, counted inside the current star step (the
    // star-up bar); the Previous pair is the same before the last pack opening, in the step the
    // card stood in then.
    int RelativeLeftCardCount() const;
    int RelativeRightCardCount() const;
    int RelativePreviousLeftCardCount() const;
    int RelativePreviousRightCardCount() const;

    void SetMaxStatLevels();
    void SetMaxStatLevelValues();
    void SetMaxStatSubLevelValues();

    PlayerUpgradeAvailableState GetStatUpgradeState(StatType statType) const;

    // id, name, nameLocalizationKey, rarity, pictures, playerTemplate, buttonVisual and
    // baseStatValues {moneyPerShot, speed, accuracy, criticalChance: {maxLevel, maxValue, baseValue}}.
    void Load(const engine::DataReader& data);
};
