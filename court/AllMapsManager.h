#pragma once

#include "engine/core/Component.h"

#include <memory>
#include <vector>

class Map_SO;
class MapManager;
class ReferenceManager;
class Stats_SO;

// The courts in court order and the loader of court scenes.
class AllMapsManager : public engine::Component {
public:
    AllMapsManager();
    ~AllMapsManager() override;

    void InitWhenRemoteConfigIsDone(ReferenceManager& referenceManager);
    // One court manager per court, in court order; serves the active-court query and court purchases.
    void Init();
    void OnDisable() override;

    const std::vector<std::unique_ptr<MapManager>>& MapManagers() const { return mapManagers; }
    // Makes the court at that position the shown one (its slots start waiting for its scene).
    void SelectMap(int index);
    // The shown court, or none before the first selection.
    Map_SO* GetActiveMap() const;
    MapManager* GetActiveMapManager() const { return activeMapManager; }
    // The booster stats and the perk values of the court that holds the slot; none for an unknown slot.
    Stats_SO* GetMapBoosterPlayerStatsBySlotId(int slotId) const;
    Stats_SO* GetMapPassiveAbilityStatsBySlotId(int slotId) const;
    void SetLastActiveTimeForActiveMap();
    void SetLastActiveMapId();

private:
    void SetAllMapsFromRemote();
    void SetMapValuesByPosition();
    void UnlockMap(int mapId);
    MapManager* ManagerOfSlot(int slotId) const;

    ReferenceManager* referenceManager = nullptr;
    std::vector<std::unique_ptr<MapManager>> mapManagers;
    MapManager* activeMapManager = nullptr;
};
