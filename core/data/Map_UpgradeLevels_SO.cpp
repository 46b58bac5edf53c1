#include "core/data/Map_UpgradeLevels_SO.h"

#include "core/data/GameContstansHolder_SO.h"

#include <stdexcept>

const IntVariable* Map_UpgradeLevels_SO::GetLevelByUpgradeType(MapUpgradeType part) const {
    switch (part) {
    case MapUpgradeType::FLOOR: return &floorLevel;
    case MapUpgradeType::SPECTATOR: return &spectatorLevel;
    case MapUpgradeType::HOOP: return &hoopLevel;
    }
    return nullptr;
}

const IntVariable* Map_UpgradeLevels_SO::GetSubLevelByUpgradeType(MapUpgradeType part) const {
    switch (part) {
    case MapUpgradeType::FLOOR: return &floorSubLevel;
    case MapUpgradeType::SPECTATOR: return &spectatorSubLevel;
    case MapUpgradeType::HOOP: return &hoopSubLevel;
    }
    return nullptr;
}

IntVariable* Map_UpgradeLevels_SO::GetLevelByUpgradeType(MapUpgradeType part) {
    return const_cast<IntVariable*>(static_cast<const Map_UpgradeLevels_SO*>(this)->GetLevelByUpgradeType(part));
}

IntVariable* Map_UpgradeLevels_SO::GetSubLevelByUpgradeType(MapUpgradeType part) {
    return const_cast<IntVariable*>(static_cast<const Map_UpgradeLevels_SO*>(this)->GetSubLevelByUpgradeType(part));
}

int Map_UpgradeLevels_SO::LevelOf(MapUpgradeType part) const {
    const IntVariable* level = GetLevelByUpgradeType(part);
    return level ? level->Value() : 1;
}

int Map_UpgradeLevels_SO::GetTotalLevelByUpgradeType(MapUpgradeType part) const {
    const IntVariable* level = GetLevelByUpgradeType(part);
    if (!level) throw std::invalid_argument("court part " + std::to_string(static_cast<int>(part)) + " is not floor, spectator or hoop");
    const auto& subLevels = GameContstansHolder_SO::Instance().CourtMaxLevelSubLevels();
    int total = GetSubLevelByUpgradeType(part)->Value();
    for (int k = 1; k < level->Value(); ++k) total += subLevels.at(k);
    return total;
}
