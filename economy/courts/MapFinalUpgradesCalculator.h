#pragma once

class Map_SO;

// The final values of a court's parts from their current values: floor and hoop as
// they are, the spectators times the court's booster spectator factor. No state.
class MapFinalUpgradesCalculator {
public:
    void CalculateFinalUpgrades(Map_SO& court) const;
};
