/*
 * Recolours one renderer to suit the level of a court part. Enabling the component and a matching
 * level-up both lead to CheckForMaterialUpgrade, which finds the list for the current level.
 * SetMaterial then drops the previous loads and requests the new ones, and each completion passes
 * its item to Apply, which copies a colour into the mesh. The updaters share one catalogue
 * pointer, and nothing is loaded while it is null.
 */
#include "court/scene/MapUpgradeMaterialUpdater.h"

#include "core/data/Map_SO.h"
#include "core/events/EventManager.h"
#include "economy/queries/CalculatorHelper_SO.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/DataReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PrimitiveMesh.h"

namespace {
engine::AssetCatalogue* g_catalogue = nullptr;
} // namespace

void MapUpgradeMaterialUpdater::UseCatalogue(engine::AssetCatalogue* catalogue) { g_catalogue = catalogue; }

// Loads still in flight must not call back into a destroyed updater.
MapUpgradeMaterialUpdater::~MapUpgradeMaterialUpdater() {
    // ReleaseOldAssets uses the catalogue without a check of its own, so the test belongs here.
    if (g_catalogue) ReleaseOldAssets();
}

void MapUpgradeMaterialUpdater::OnEnable() {
    subscriptions_.Add(EventManager::OnMapUpgradeLevelUp, this, &MapUpgradeMaterialUpdater::OnLevelUp);
    Map_SO* active = CalculatorHelper_SO::Instance().GetActiveMap();
    // Set only when the active court has this updater's id. While map_SO is null, both the check
    // below and OnLevelUp do nothing.
    if (active && active->id == map_Id) map_SO = active;
    CheckForMaterialUpgrade();
}

void MapUpgradeMaterialUpdater::OnDisable() { subscriptions_.Clear(); }

void MapUpgradeMaterialUpdater::OnLevelUp(Map_SO* court, MapUpgradeType kind) {
    if (court && court == map_SO && kind == mapUpgradeType) CheckForMaterialUpgrade();
}

void MapUpgradeMaterialUpdater::CheckForMaterialUpgrade() {
    if (!map_SO) return;
    SetMaterial(GetMaterials(map_SO->upgradeLevels.LevelOf(mapUpgradeType)));
}

const std::vector<MaterialWithIndex>* MapUpgradeMaterialUpdater::GetMaterials(int level) const {
    // upper_bound finds the first key above level, and the entry before it applies. With keys 1, 5
    // and 10, level 7 finds 10 and steps back to 5; level 0 finds key 1, the beginning, and gets
    // no list.
    auto it = dict.upper_bound(level);
    if (it == dict.begin()) return nullptr;
    return &std::prev(it)->second;
}

void MapUpgradeMaterialUpdater::SetMaterial(const std::vector<MaterialWithIndex>* list) {
    // Lists are compared by address, so a level-up within the same dict entry reloads nothing.
    // Changing a list in place would go unnoticed for the same reason.
    if (!list || list == oldList || !g_catalogue) return;
    oldList = list;
    // The surface keeps its look while the new loads run, because Apply copied the colour into the
    // mesh.
    ReleaseOldAssets();
    for (const MaterialWithIndex& item : *list) {
        if (item.materialAssetName.empty()) continue;
        engine::AssetHandle handle = g_catalogue->LoadAsync(item.materialAssetName);
        // Stored before the callback is added, since the callback looks for its operation in this
        // vector. A load that has since been dropped is no longer found there and changes nothing.
        asyncOperationHandles.push_back(handle);
        handle->AddCompleted([self = engine::Handle<MapUpgradeMaterialUpdater>(this), item](engine::AssetOperation& done) {
            MapUpgradeMaterialUpdater* updater = self.Get();
            if (!updater) return;
            for (const engine::AssetHandle& h : updater->asyncOperationHandles)
                if (h.get() == &done) updater->Apply(item, h);
        });
    }
}

// The renderers here carry one material, their colour; a material that fails to load, or a place
// past the list, leaves the surface as it was rather than blanking it.
void MapUpgradeMaterialUpdater::Apply(const MaterialWithIndex& item, const engine::AssetHandle& handle) {
    engine::GameObject* target = targetRenderer.Get();
    auto* mesh = target ? target->GetComponent<engine::PrimitiveMesh>() : nullptr;
    if (!mesh) return;
    if (handle->status() != engine::AsyncStatus::Succeeded || !handle->asset()) {
        engine::Log::Error("MapUpgradeMaterialUpdater: material \"" + item.materialAssetName + "\" did not load (" +
                           handle->error() + "); the surface keeps its material");
        return;
    }
    if (item.materialIndex != 0) {
        engine::Log::Error("MapUpgradeMaterialUpdater: material place " + std::to_string(item.materialIndex) +
                           " is past the renderer's one material");
        return;
    }
    // The whole colour is read before it is assigned, so an error in one channel leaves the old
    // colour intact. With three channels, alpha becomes 1.
    try {
        const engine::DataReader color(*handle->asset(), "objects/" + item.materialAssetName);
        const engine::DataReader c = color["color"];
        if (c.Size() != 3 && c.Size() != 4) c.Fail("expected 3 or 4 colour channels");
        mesh->color = {c.At(0).Float(0, 1), c.At(1).Float(0, 1), c.At(2).Float(0, 1),
                       c.Size() == 4 ? c.At(3).Float(0, 1) : 1.0f};
    } catch (const engine::AssetError& e) {
        engine::Log::Error(std::string("MapUpgradeMaterialUpdater: ") + e.what());
    }
}

void MapUpgradeMaterialUpdater::ReleaseOldAssets() {
    for (const engine::AssetHandle& handle : asyncOperationHandles)
        if (handle && handle->IsValid()) g_catalogue->Release(handle);
    asyncOperationHandles.clear();
}
