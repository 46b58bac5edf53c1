#pragma once

#include "engine/assets/AssetOperation.h"
#include "engine/core/Component.h"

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
    // One per court, paired by position with the court catalogue after the court order is applied.
    std::vector<MapManager*> maps;

    // Where court scenes come from; set by the game host before the first frame.
    void SetSceneLoading(engine::AssetCatalogue& catalogue, engine::SceneManager& scenes);

    void InitWhenRemoteConfigIsDone(ReferenceManager& referenceManager);
    void Init();
    void OnDisable() override;

    MapManager* ActiveMap() const { return activeMap; }

    // Shows the court at that position of the court order (ignored while a court is loading).
    void LoadMap(int index);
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
    MapManager* activeMap = nullptr;
    bool isMapLoading = false;
    bool isFirstTime = true;
    bool sceneLoadedStep = false;
    engine::AssetHandle handle;
};
