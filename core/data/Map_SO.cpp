#include "core/data/Map_SO.h"

#include "core/data/Card_Player_SO.h"
#include "core/data/EconomyVariables_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/data/Slot_SO.h"
#include "engine/assets/DataReader.h"

#include <numeric>

namespace {

constexpr MapUpgradeType kParts[] = {MapUpgradeType::FLOOR, MapUpgradeType::SPECTATOR, MapUpgradeType::HOOP};
constexpr const char* kPartNames[] = {"floor", "spectator", "hoop"};

template <typename Stats>
double SumSeated(const std::vector<Slot_SO*>& slots, Stats stats, double critMultiplier) {
    double sum = 0;
    for (const Slot_SO* slot : slots)
        if (slot && slot->AssignedPlayer()) sum += (slot->AssignedPlayer()->*stats).GetIncomePerSecond(critMultiplier);
    return sum;
}

double CritMultiplier() { return EconomyVariables_SO::Instance().critMultiplier; }

} // namespace

void Map_UpgradeBaseValues_SO::Load(const engine::DataReader& data) {
    floor_UpgradeBaseValues.baseValue = data["floor"].Float(0);
    spectator_UpgradeBaseValues.baseValue = data["spectator"].Float(0);
    hoop_UpgradeBaseValues.baseValue = data["hoop"].Float(0);
}

int Map_SO::CourtTotalUpgrades() const {
    const auto& subLevels = GameContstansHolder_SO::Instance().CourtMaxLevelSubLevels();
    const int sum = std::accumulate(subLevels.begin(), subLevels.end(), 0, [](int total, const auto& entry) { return total + entry.second; });
    return CourtStatCount * (sum - 1);
}

float Map_SO::MapMultiplierStep() const {
    return (mapMultiplierMaxValue - mapMultiplierInitValue) / static_cast<float>(CourtTotalUpgrades());
}

float Map_SO::MapCurrentLevel() const {
    int level = 0;
    for (const auto part : kParts) level += upgradeLevels.GetTotalLevelByUpgradeType(part);
    return static_cast<float>(level);
}

float Map_SO::CourtMultiplier() const {
    return mapMultiplierInitValue + (mapMultiplierMaxValue - mapMultiplierInitValue) / static_cast<float>(CourtTotalUpgrades()) *
                                        (MapCurrentLevel() - static_cast<float>(CourtStatCount));
}

MapUpgradeAvailableState Map_SO::GetStatUpgradeState(MapUpgradeType statType) const {
    const IntVariable* level = upgradeLevels.GetLevelByUpgradeType(statType);
    if (!level) return MapUpgradeAvailableState::Available;
    const bool below = level->Value() < upgradeMaxLevels.GetLevelByUpgradeType(statType)->Value() ||
                       upgradeLevels.GetSubLevelByUpgradeType(statType)->Value() <
                           upgradeMaxLevels.GetSubLevelByUpgradeType(statType)->Value();
    return below ? MapUpgradeAvailableState::Available : MapUpgradeAvailableState::NotAvailableMaxedOut;
}

double Map_SO::BaseIncomePerSecond() const { return BaseIncomePerSecond(CritMultiplier()); }
double Map_SO::FinalIncomePerSecond() const { return FinalIncomePerSecond(CritMultiplier()); }
double Map_SO::BoostedIncomePerSecond() const { return BoostedIncomePerSecond(CritMultiplier()); }
double Map_SO::BaseIncomePerSecond(double k) const { return SumSeated(slots, &Card_Player_SO::currentStatValues, k); }
double Map_SO::FinalIncomePerSecond(double k) const { return SumSeated(slots, &Card_Player_SO::finalStatValues, k); }
double Map_SO::BoostedIncomePerSecond(double k) const { return SumSeated(slots, &Card_Player_SO::boostedStatValues, k); }

void Map_SO::Load(const engine::DataReader& data) {
    id = data["id"].Int(0);
    courtName = data["courtName"].String();
    sceneName = data["sceneName"].String();
    visual = data.StringOr("visual", "");
    icon = data.StringOr("icon", "");
    price = data["price"].Double(0);
    requiredLevelToUnlock = data["requiredLevelToUnlock"].Int(0);
    mapMultiplierInitValue = data["mapMultiplierInitValue"].Float(0);
    mapMultiplierMaxValue = data["mapMultiplierMaxValue"].Float(mapMultiplierInitValue);
    baseUpgradeValues.Load(data["baseUpgradeValues"]);
    const auto maxLevels = data["upgradeMaxLevels"];
    for (std::size_t i = 0; i < 3; ++i) {
        const auto part = maxLevels[kPartNames[i]];
        upgradeMaxLevels.GetLevelByUpgradeType(kParts[i])->SetValue(part["level"].Int(1));
        upgradeMaxLevels.GetSubLevelByUpgradeType(kParts[i])->SetValue(part["subLevel"].Int(1));
    }
}
