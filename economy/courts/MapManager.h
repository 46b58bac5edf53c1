#pragma once

#include <memory>

class Map_SO;
class MapPassiveAbilityController;
class MapSlotsManager;
class ReferenceManager;

// The runtime manager of one court: its slots on the scene, its booster stats, its perks and its
// purchase.
class MapManager {
public:
    // Keeps both, creates the court's slot placer, asks for the three court part values, resets
    // the court's booster stats and starts the court's perk controller.
    MapManager(ReferenceManager& referenceManager, Map_SO& map);
    ~MapManager();
    MapManager(const MapManager&) = delete;
    MapManager& operator=(const MapManager&) = delete;

    Map_SO& Map() const { return *map; }
    MapSlotsManager& GetMapSlotsManager() const { return *mapSlotsManager; }
    MapPassiveAbilityController& PassiveAbilityController() const { return *passiveAbilityController; }

    // The neutral booster stats: 0 for stats that boosters add to, 1 for those they multiply.
    void ClearBoosterStats();
    void MapSelected();
    void MapDeselected();
    // Buys the court: refused (false, nothing spent) when it is already unlocked, its unlock
    // requirements are not met or the cash does not cover its price. Otherwise the price is spent
    // first, the court unlocked and announced, and the court record and the cash are saved in one flush.
    bool UnlockMap();
    bool IsThisSlotInThisMap(int slotId) const;

private:
    ReferenceManager* referenceManager;
    Map_SO* map;
    std::unique_ptr<MapSlotsManager> mapSlotsManager;
    std::unique_ptr<MapPassiveAbilityController> passiveAbilityController;
};
