#pragma once

#include "core/data/GameEnums.h"
#include "engine/assets/AssetOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Subscriptions.h"

#include <array>
#include <cstdint>
#include <string>

namespace engine {
class AssetCatalogue;
}
class Map_SO;
class ReferenceManager;

// The court's three upgradeable parts as models: when a court scene has loaded it creates the
// floor, hoop and spectator models of their current levels one after another, then says the
// court's assets are there; a part's level-up replaces that part's model.
class MapVisualManager : public engine::Component {
public:
    // Where the models come from; set by the game host before the first frame.
    void SetAssetCatalogue(engine::AssetCatalogue* catalogue) { catalogue_ = catalogue; }

    void Init(ReferenceManager& referenceManager);
    void OnDisable() override;

    // "<scene name>/<PART>/<level>.json" of the shown court.
    std::string GetUpgradeAssetPath(MapUpgradeType kind, int level) const;
    // The address of a part's model of one level for a court scene.
    static std::string UpgradeAssetPath(const std::string& sceneName, MapUpgradeType kind, int level);
    Map_SO* currentMap() const;
    // The model shown for a part (none before the first one is made).
    const engine::AssetHandle& ShownModel(MapUpgradeType kind) const { return _operationHandlesInst[Slot(kind)]; }

private:
    static std::size_t Slot(MapUpgradeType kind) { return static_cast<std::size_t>(kind); }
    void MapLoadedComplete(bool isFirstTime);
    void MapUpgradeLevelUp(Map_SO* court, MapUpgradeType kind);
    engine::Routine InitAssets();
    engine::Routine InitAsset(MapUpgradeType kind, int level, bool invokeEvent, std::uint64_t request);

    ReferenceManager* referenceManager = nullptr;
    engine::AssetCatalogue* catalogue_ = nullptr;
    // The model shown for each part, by the part's value.
    std::array<engine::AssetHandle, 3> _operationHandlesInst;
    // Each part's requests are numbered when their level is read; a model only replaces one asked for earlier,
    // so a slow load of an old level never covers a newer level's model.
    std::array<std::uint64_t, 3> requested_{};
    std::array<std::uint64_t, 3> shownRequest_{};
    engine::Subscriptions subscriptions_;
};
