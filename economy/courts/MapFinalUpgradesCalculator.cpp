#include "economy/courts/MapFinalUpgradesCalculator.h"

#include "core/data/Map_SO.h"

void MapFinalUpgradesCalculator::CalculateFinalUpgrades(Map_SO& court) const {
    court.finalUpgradeValues.floor.SetValue(court.currentUpgradeValues.floor.Value());
    court.finalUpgradeValues.spectator.SetValue(court.currentUpgradeValues.spectator.Value() * court.boosterSpectator.Value());
    court.finalUpgradeValues.hoop.SetValue(court.currentUpgradeValues.hoop.Value());
}
