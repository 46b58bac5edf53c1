#pragma once

#include "core/data/GameEnums.h"
#include "engine/assets/AssetOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscriptions.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class AssetCatalogue;
class GameObject;
} // namespace engine
class Map_SO;

// One material to put on a renderer: its place in the renderer's material list and its asset
// address ("Materials/<name>"); an empty address leaves that place as it is.
struct MaterialWithIndex {
    int materialIndex = 0;
    std::string materialAssetName;
};

// A court scene's surface that changes by material rather than by model: the renderer of
// targetRenderer takes the materials listed for the level of one part of its court. An entry of
// dict applies from its level up to the next entry's.
class MapUpgradeMaterialUpdater : public engine::Component {
public:
    // Where materials load from; set by the game host (none: no material changes).
    static void UseCatalogue(engine::AssetCatalogue* catalogue);

    int map_Id = 0;
    MapUpgradeType mapUpgradeType = MapUpgradeType::FLOOR;
    engine::Handle<engine::GameObject> targetRenderer;
    std::map<int, std::vector<MaterialWithIndex>> dict;

    ~MapUpgradeMaterialUpdater() override;
    void OnEnable() override;
    void OnDisable() override;

    // The list of the largest level key not above level; none below the smallest key.
    const std::vector<MaterialWithIndex>* GetMaterials(int level) const;

private:
    void OnLevelUp(Map_SO* court, MapUpgradeType kind);
    void CheckForMaterialUpgrade();
    void SetMaterial(const std::vector<MaterialWithIndex>* list);
    void Apply(const MaterialWithIndex& item, const engine::AssetHandle& handle);
    void ReleaseOldAssets();

    std::vector<engine::AssetHandle> asyncOperationHandles;
    const std::vector<MaterialWithIndex>* oldList = nullptr;
    Map_SO* map_SO = nullptr;
    engine::Subscriptions subscriptions_;
};
