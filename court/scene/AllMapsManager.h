#pragma once

#include "economy/boosters/CourtBoosterStatsRefresher.h"
#include "engine/assets/AssetOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Subscriptions.h"

#include <memory>
#include <vector>

namespace engine {
class AssetCatalogue;
class SceneManager;
struct LoadedScene;
} // namespace engine
class Card_Player_SO;
class MapManager;
class Map_SO;
class ReferenceManager;
class Slot_SO;
class Stats_SO;

// The courts in court order and the loader of court scenes: one court scene at a time, additively
// beside the game scene.
class AllMapsManager : public engine::Component {
public:
    AllMapsManager();
    ~AllMapsManager() override;

    // Where court scenes come from; set by the game host before the first frame.
    void SetSceneLoading(engine::AssetCatalogue& catalogue, engine::SceneManager& scenes);

    void InitWhenRemoteConfigIsDone(ReferenceManager& referenceManager);
    // One court manager per court, in court order; then the saved court is loaded.
    void Init();
    void OnDisable() override;

    // One per court, paired by position with the court catalogue after the court order is applied.
    const std::vector<std::unique_ptr<MapManager>>& MapManagers() const { return maps; }
    MapManager* ActiveMap() const { return activeMap; }

    // Shows the court at that position of the court order (ignored while a court is loading).
    void LoadMap(int index);
    // Makes the court at that position the shown one without loading its scene (for runs that
    // have no court scenes, such as the balancing tool).
    void SelectMap(int index);
    Map_SO* GiveActiveMap() const;
    MapManager* GetMapManagerById(int mapId) const;
    MapManager* GetMapManagerByIndex(int mapIndex) const;
    int GetMapIndexById(int id) const;
    bool IsThisPlayerInActiveMap(const Card_Player_SO* player) const;
    Stats_SO* GetMapBoosterPlayerStatsBySlotId(int slotId) const;
    Stats_SO* GetMapPassiveAbilityStatsBySlotId(int slotId) const;
    std::vector<Slot_SO*> GetAllSlotsOfTheMapByPlayerId(int playerId) const;
    void UnlockMapHandler(int mapId);
    // No court after the first is unlocked (the first is not looked at).
    bool IsAllMapsLocked() const;
    void SetLastActiveTimeForActiveMap();
    void SetLastActiveMapId();

private:
    void SetAllMapsFromRemote();
    // Prices, multiplier ranges, unlock levels and slots belong to a court's position in the court order.
    void SetMapValuesByPosition();
    // The court perks too: the court at position i takes the perk list of position i.
    void SetPassiveAbilitiesByPosition();
    void InitAllMaps();
    void OnSceneLoaded(const engine::LoadedScene& scene);
    void Handle_Completed();
    void UnloadScene_Completed();
    // One of the two steps of a switch (new scene loaded, old one unloaded) is done.
    void DealWithSceneLoad();
    MapManager* MapOfSlot(int slotId) const;

    ReferenceManager* referenceManager = nullptr;
    engine::AssetCatalogue* catalogue_ = nullptr;
    engine::SceneManager* scenes_ = nullptr;
    std::vector<std::unique_ptr<MapManager>> maps;
    MapManager* activeMap = nullptr;
    bool isMapLoading = false;
    bool isFirstTime = true;
    bool sceneLoadedStep = false;
    engine::AssetHandle handle;
    engine::Subscriptions subscriptions_;
    // A court booster's start or end recomputes the stats of the players seated on that court.
    CourtBoosterStatsRefresher courtBoosterStats;
};
