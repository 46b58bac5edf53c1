#pragma once

namespace engine {
class DataReader;
}

// The value a court part starts from.
class Map_StatValues_SO {
public:
    float baseValue = 0;
    double BaseValue() const { return baseValue; }
};

// Authored base values of the three court parts.
class Map_UpgradeBaseValues_SO {
public:
    Map_StatValues_SO floor_UpgradeBaseValues, spectator_UpgradeBaseValues, hoop_UpgradeBaseValues;

    const Map_StatValues_SO& Floor_UpgradeBaseValues() const { return floor_UpgradeBaseValues; }
    const Map_StatValues_SO& Spectator_UpgradeBaseValues() const { return spectator_UpgradeBaseValues; }
    const Map_StatValues_SO& Hoop_UpgradeBaseValues() const { return hoop_UpgradeBaseValues; }

    // {"floor", "spectator", "hoop"}: base values, each 0 or more.
    void Load(const engine::DataReader& data);
};
