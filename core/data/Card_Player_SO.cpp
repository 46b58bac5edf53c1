#include "core/data/Card_Player_SO.h"

#include "core/data/EconomyVariables_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/data/StarCardCounts.h"
#include "engine/assets/DataReader.h"

namespace {

int CardsNeeded(int starLevel, Rarity rarity) {
    // .at: a star level outside 0..5 is a fault of the caller, not a silent read past the table.
    return GameContstansHolder_SO::Instance().CardsNeededForNextStar().at(static_cast<std::size_t>(starLevel)).at(
        static_cast<std::size_t>(rarity));
}

template <typename V>
StatBaseValues<V> ReadBaseValues(const engine::DataReader& node) {
    StatBaseValues<V> values;
    values.maxLevel = node["maxLevel"].Int(1);
    if constexpr (std::is_same_v<V, double>) {
        values.maxValue = node["maxValue"].Double(0);
        values.baseValue = node["baseValue"].Double(0);
    } else {
        values.maxValue = node["maxValue"].Float(0);
        values.baseValue = node["baseValue"].Float(0);
    }
    return values;
}

} // namespace

const IntVariable* PlayerCard_StatLevels_SO::LevelOf(StatType stat) const {
    switch (stat) {
    case StatType::MONEY_PER_BASKET: return &moneyPerShot_Level;
    case StatType::SPEED: return &speed_Level;
    case StatType::ACCURACY: return &accuracy_Level;
    case StatType::CRITICAL: return &critical_Level;
    }
    return nullptr;
}

const IntVariable* PlayerCard_StatLevels_SO::SubLevelOf(StatType stat) const {
    switch (stat) {
    case StatType::MONEY_PER_BASKET: return &moneyPerShot_SubLevel;
    case StatType::SPEED: return &speed_SubLevel;
    case StatType::ACCURACY: return &accuracy_SubLevel;
    case StatType::CRITICAL: return &critical_SubLevel;
    }
    return nullptr;
}

void PlayerCard_BaseValues_SO::Load(const engine::DataReader& data) {
    moneyPerShot_BaseValues = ReadBaseValues<double>(data["moneyPerShot"]);
    speed_BaseValues = ReadBaseValues<float>(data["speed"]);
    accuracy_BaseValues = ReadBaseValues<float>(data["accuracy"]);
    criticalChance_BaseValues = ReadBaseValues<float>(data["criticalChance"]);
}

void Card_Player_SO::SetToDefaultValues() {
    HasPlayerPassiveAbility = StatFlags{};
    HasMapPassiveAbility = StatFlags{};
    HasBoosterBoost = StatFlags{};
    slot = nullptr;
}

int Card_Player_SO::Level() const {
    return statLevelsSo.moneyPerShot_ActualLevel + statLevelsSo.speed_ActualLevel + statLevelsSo.accuracy_ActualLevel +
           statLevelsSo.critical_ActualLevel - 3;
}

bool Card_Player_SO::HasMaxStar() const { return starLevel.Value() >= GameContstansHolder_SO::Instance().StarCounts()[rarity]; }

int Card_Player_SO::StarUpRequiredCardCount() const {
    if (HasMaxStar()) return 0;
    return CardsNeeded(starLevel.Value(), rarity) - cardCount.Value();
}

bool Card_Player_SO::IsStarUpReady() const {
    if (HasMaxStar()) return false;
    return cardCount.Value() >= CardsNeeded(starLevel.Value(), rarity);
}

bool Card_Player_SO::IsUnlockedAtThisPackOpening() const {
    return lockStatus == LockStatus::UNLOCKED && cardCount.Value() - newCardCountAtLastOpen < CardsNeeded(0, rarity);
}

int Card_Player_SO::RelativeLeftCardCount() const {
    return cardcounts::GetRelativeCardCountFromTotalCardCount(rarity, starLevel.Value(), cardCount.Value());
}

int Card_Player_SO::RelativeRightCardCount() const { return cardcounts::GetRelativeRequiredCardCountAtStar(rarity, starLevel.Value()); }

namespace {
// A card the last opening unlocked stood one star lower before it.
int StarBeforeLastOpening(const Card_Player_SO& card) {
    return card.IsUnlockedAtThisPackOpening() ? card.starLevel.Value() - 1 : card.starLevel.Value();
}
} // namespace

int Card_Player_SO::RelativePreviousLeftCardCount() const {
    return cardcounts::GetRelativeCardCountFromTotalCardCount(rarity, StarBeforeLastOpening(*this),
                                                              cardCount.Value() - newCardCountAtLastOpen);
}

int Card_Player_SO::RelativePreviousRightCardCount() const {
    return cardcounts::GetRelativeRequiredCardCountAtStar(rarity, StarBeforeLastOpening(*this));
}

void Card_Player_SO::SetMaxStatLevels() {
    SetMaxStatLevelValues();
    SetMaxStatSubLevelValues();
}

void Card_Player_SO::SetMaxStatLevelValues() {
    const int maxLevel = GameContstansHolder_SO::Instance().PlayerMaxStatLevels().at(static_cast<std::size_t>(starLevel.Value())).at(
        static_cast<std::size_t>(rarity));
    statMaxLevelsSo.moneyPerShot_Level.SetValue(maxLevel);
    statMaxLevelsSo.speed_Level.SetValue(maxLevel);
    statMaxLevelsSo.accuracy_Level.SetValue(maxLevel);
    statMaxLevelsSo.critical_Level.SetValue(maxLevel);
}

void Card_Player_SO::SetMaxStatSubLevelValues() {
    const auto& economy = EconomyVariables_SO::Instance();
    statMaxLevelsSo.moneyPerShot_SubLevel.SetValue(25);
    statMaxLevelsSo.speed_SubLevel.SetValue(economy.speedSubLevelCountPerLevel);
    statMaxLevelsSo.accuracy_SubLevel.SetValue(economy.accuracySubLevelCountPerLevel);
    statMaxLevelsSo.critical_SubLevel.SetValue(economy.criticalSubLevelCountPerLevel);
}

PlayerUpgradeAvailableState Card_Player_SO::GetStatUpgradeState(StatType statType) const {
    const auto& levels = statLevelsSo;
    const auto& maxLevels = statMaxLevelsSo;
    const IntVariable* level = levels.LevelOf(statType);
    if (!level) return PlayerUpgradeAvailableState::Available;
    const int L = level->Value(), S = levels.SubLevelOf(statType)->Value();
    const int Lmax = maxLevels.LevelOf(statType)->Value(), Smax = maxLevels.SubLevelOf(statType)->Value();
    if (L < Lmax || S < Smax) return PlayerUpgradeAvailableState::Available;
    return HasMaxStar() ? PlayerUpgradeAvailableState::NotAvailableMaxedOut : PlayerUpgradeAvailableState::NotAvailableRequireStarUp;
}

void Card_Player_SO::Load(const engine::DataReader& data) {
    LoadBase(data);
    player_Template = data.StringOr("playerTemplate", "");
    buttonVisual = data.StringOr("buttonVisual", "");
    baseStatValues.Load(data["baseStatValues"]);
}
