/*
 * Keeps one MapManager per court and switches between court scenes. InitWhenRemoteConfigIsDone
 * first fixes the court order and the values tied to each position; Init then builds the managers
 * in that order and raises the load of the saved court. LoadMap runs the unload of the old scene
 * and the load of the new one side by side, and sceneLoadedStep lets whichever finishes second
 * announce the switch. The lookups search the same maps list, and activeMap points into it.
 */
#include "court/scene/AllMapsManager.h"

#include "core/data/AllSlots_SO.h"
#include "core/data/Slot_SO.h"

#include "core/bootstrap/PlatformServices.h"
#include "core/data/AllMaps_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/Map_SO.h"
#include "core/data/Slot_SO.h"
#include "core/events/EventManager.h"
#include "core/save/SaveManager.h"
#include "core/text/VDebug.h"
#include "core/bootstrap/ReferenceManager.h"
#include "core/data/EconomyVariables_SO.h"
#include "economy/players/PlayersManager.h"
#include "economy/courts/MapManager.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/CallTrace.h"
#include "engine/platform/UnbiasedClock.h"

#include <algorithm>

namespace {
// The scene of the 3D views inside panels loads beside the courts and is no court.
constexpr const char* kRenderObjectSceneName = "Render Object Scene";
} // namespace

// Defined here and not in the header, where MapManager is only declared: the unique_ptr members
// need the complete type.
AllMapsManager::AllMapsManager() = default;

AllMapsManager::~AllMapsManager() { OnDisable(); }

void AllMapsManager::SetSceneLoading(engine::AssetCatalogue& catalogue, engine::SceneManager& scenes) {
    catalogue_ = &catalogue;
    scenes_ = &scenes;
}

void AllMapsManager::InitWhenRemoteConfigIsDone(ReferenceManager& references) {
    engine::CallTrace::Mark("AllMapsManager::InitWhenRemoteConfigIsDone");
    referenceManager = &references;
    // The order must be applied first, since the next step hands out values by position.
    SetAllMapsFromRemote();
    SetMapValuesByPosition();
}

void AllMapsManager::SetMapValuesByPosition() {
    const auto& economy = EconomyVariables_SO::Instance();
    const auto& courts = AllMaps_SO::Instance().Map_SOs();
    for (std::size_t i = 0; i < courts.size(); ++i) {
        Map_SO& court = *courts[i];
        court.Index(static_cast<int>(i));
        // A table shorter than the court list leaves the remaining courts with the values they
        // already have.
        if (i < economy.mapUnlockPrices.size()) court.price = economy.mapUnlockPrices[i];
        if (i < economy.mapMultipliersMinMaxValues.size()) {
            court.MapMultiplierInitValue(economy.mapMultipliersMinMaxValues[i].minVal);
            court.MapMultiplierMaxValue(economy.mapMultipliersMinMaxValues[i].maxVal);
        }
        if (i < economy.mapUnlockLevels.size()) court.requiredLevelToUnlock = economy.mapUnlockLevels[i];
    }
    // Slots belong to the position too: the court at position i takes slots 5i to 5i + 4 of the
    // slot catalogue, so that a court moved by the order takes the slot prices of its new place.
    const auto& slots = AllSlots_SO::Instance().AllSlots;
    constexpr std::size_t perCourt = AllSlots_SO::SlotsPerCourt;
    for (std::size_t i = 0; i < courts.size(); ++i) {
        // With 5 slots per court, position 2 needs slots 10 to 14, so a catalogue of 12 stops
        // here; that court and the later ones keep their previous slots.
        if ((i + 1) * perCourt > slots.size()) {
            VDebug::LogError("the slot catalogue has no slots for the court at position " + std::to_string(i));
            break;
        }
        Map_SO& court = *courts[i];
        court.slots.assign(slots.begin() + static_cast<std::ptrdiff_t>(i * perCourt),
                           slots.begin() + static_cast<std::ptrdiff_t>((i + 1) * perCourt));
        // The back reference must follow the slot to its new court.
        for (Slot_SO* slot : court.slots) slot->Map(&court);
    }
}

// The first session takes the court order from remote configuration; later sessions keep the
// order saved then.
void AllMapsManager::SetAllMapsFromRemote() {
    auto& maps = AllMaps_SO::Instance();
    if (SaveManager::SessionCount() > 1)
        maps.SetMapOrderFromLoadedData();
    else
        maps.SetMapOrderFromRemoteConfig();
}

// Needs InitWhenRemoteConfigIsDone to have run: without the reference manager no court managers
// are built, and the load at the end finds no court.
void AllMapsManager::Init() {
    engine::CallTrace::Mark("AllMapsManager::Init");
    subscriptions_.Add(EventManager::OnLoadMap, this, &AllMapsManager::LoadMap);
    if (scenes_) subscriptions_.Add(scenes_->OnSceneLoaded, this, &AllMapsManager::OnSceneLoaded);
    if (referenceManager) courtBoosterStats.Start(referenceManager->PlayersManager());
    subscriptions_.Add(EventManager::OnGetAllSlotsOfTheMapByPlayerId, this, &AllMapsManager::GetAllSlotsOfTheMapByPlayerId);
    subscriptions_.Add(EventManager::OnUnlockMap, this, &AllMapsManager::UnlockMapHandler);
    subscriptions_.Add(EventManager::OnGetActiveMap, this, &AllMapsManager::GiveActiveMap);
    InitAllMaps();
    // Reaches LoadMap through the subscription made above, so both that subscription and the
    // managers must exist by now.
    EventManager::LoadMap(GlobalVariablesHolder_SO::Instance().lastActiveMapIndex);
}

void AllMapsManager::OnDisable() {
    subscriptions_.Clear();
    courtBoosterStats.Stop();
}

void AllMapsManager::InitAllMaps() {
    // Cleared first because it points at an object owned by maps.
    activeMap = nullptr;
    maps.clear();
    if (!referenceManager) return;
    for (Map_SO* court : AllMaps_SO::Instance().Map_SOs())
        if (court) maps.push_back(std::make_unique<MapManager>(*referenceManager, *court));
}

void AllMapsManager::LoadMap(int index) {
    if (isMapLoading) return;
    if (index < 0 || static_cast<std::size_t>(index) >= maps.size() || !catalogue_) {
        VDebug::LogError("no court at position " + std::to_string(index) + " to load");
        return;
    }
    sceneLoadedStep = false;
    if (activeMap) {
        // Stamps the court being left, so it has to run before activeMap changes.
        SetLastActiveTimeForActiveMap();
        activeMap->MapDeselected();
        if (handle && handle->IsValid()) {
            // The callbacks hold a handle instead of this, as the manager may be gone when the
            // operation completes.
            engine::Handle<AllMapsManager> self(this);
            catalogue_->UnloadSceneAsync(handle)->AddCompleted([self](engine::AssetOperation&) {
                if (AllMapsManager* manager = self.Get()) manager->UnloadScene_Completed();
            });
        }
    } else {
        // There is no old scene to unload, so that step counts as done and the load alone
        // completes the switch.
        sceneLoadedStep = true;
    }

    MapManager* next = maps[static_cast<std::size_t>(index)].get();
    next->MapSelected();
    // Set before the completion is attached, so that even a completion run at once leaves the flag
    // cleared.
    isMapLoading = true;
    engine::Handle<AllMapsManager> self(this);
    // Overwrites the old scene's handle, which is why the unload is requested before this point.
    handle = catalogue_->LoadSceneAsync(next->Map().sceneName);
    handle->AddCompleted([self](engine::AssetOperation&) {
        if (AllMapsManager* manager = self.Get()) manager->Handle_Completed();
    });
    activeMap = next;
    // Listeners hear of the new court without waiting for its scene; CourtSceneFullyLoaded marks
    // the end of the switch.
    EventManager::ActiveMapChanged(&activeMap->Map());
}

void AllMapsManager::Handle_Completed() {
    if (handle && handle->status() == engine::AsyncStatus::Failed)
        VDebug::LogError("court scene did not load: " + handle->error(), true);
    // A failed load also counts as a finished step and clears the loading flag, so a later LoadMap
    // is accepted.
    DealWithSceneLoad();
    isMapLoading = false;
}

void AllMapsManager::UnloadScene_Completed() { DealWithSceneLoad(); }

void AllMapsManager::DealWithSceneLoad() {
    // The two steps may finish in either order: the first finds false and sets true, the second
    // finds true, resets it and raises the event.
    if (sceneLoadedStep) {
        sceneLoadedStep = false;
        EventManager::CourtSceneFullyLoaded(0);
    } else {
        sceneLoadedStep = true;
    }
}

void AllMapsManager::OnSceneLoaded(const engine::LoadedScene& scene) {
    if (scene.name == kRenderObjectSceneName) return;
    scenes_->SetActiveScene(scene.name);
    EventManager::MapLoadCompleted(isFirstTime);
    // The first court loaded by Init came from lastActiveMapIndex itself, so only later switches
    // record and save it. The index is stored before the save so that the save includes it.
    if (!isFirstTime) {
        SetLastActiveMapId();
        SaveManager::SaveGlobalGameData(true);
    }
    isFirstTime = false;
}

void AllMapsManager::SelectMap(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= maps.size()) return;
    MapManager* next = maps[static_cast<std::size_t>(index)].get();
    // Selecting the court already shown skips the deselect but still calls MapSelected again.
    // Unlike LoadMap, this neither stamps the last active time nor raises ActiveMapChanged.
    if (activeMap && activeMap != next) activeMap->MapDeselected();
    activeMap = next;
    activeMap->MapSelected();
}

Map_SO* AllMapsManager::GiveActiveMap() const { return activeMap ? &activeMap->Map() : nullptr; }

// Looks up by the court's own id, which stays with the court when the order changes; the index
// used by GetMapManagerByIndex is its position.
MapManager* AllMapsManager::GetMapManagerById(int mapId) const {
    for (const auto& manager : maps)
        if (manager->Map().id == mapId) return manager.get();
    return nullptr;
}

MapManager* AllMapsManager::GetMapManagerByIndex(int mapIndex) const {
    for (const auto& manager : maps)
        if (manager->Map().index == mapIndex) return manager.get();
    return nullptr;
}

int AllMapsManager::GetMapIndexById(int id) const {
    for (std::size_t i = 0; i < maps.size(); ++i)
        if (maps[i]->Map().id == id) return static_cast<int>(i);
    VDebug::LogError("Böyle bir map ID yok!!!");
    // Not a valid position: LoadMap and SelectMap both reject it.
    return -1;
}

bool AllMapsManager::IsThisPlayerInActiveMap(const Card_Player_SO* player) const {
    if (!activeMap) return false;
    const auto& slots = activeMap->Map().slots;
    return std::any_of(slots.begin(), slots.end(), [player](const Slot_SO* slot) { return slot->AssignedPlayer() == player; });
}

// Null for a slot that no court owns, which the two stats getters below pass on to their callers.
MapManager* AllMapsManager::MapOfSlot(int slotId) const {
    for (const auto& manager : maps)
        if (manager->IsThisSlotInThisMap(slotId)) return manager.get();
    VDebug::LogError("Böyle bir slot yok!");
    return nullptr;
}

Stats_SO* AllMapsManager::GetMapBoosterPlayerStatsBySlotId(int slotId) const {
    MapManager* manager = MapOfSlot(slotId);
    return manager ? &manager->Map().boosterPlayerStats : nullptr;
}

Stats_SO* AllMapsManager::GetMapPassiveAbilityStatsBySlotId(int slotId) const {
    MapManager* manager = MapOfSlot(slotId);
    return manager ? &manager->Map().passiveAbilityStatValues : nullptr;
}

// Returns a copy of the whole slot list of the first court that seats the player, including the
// other players' slots; the list is empty if the player sits nowhere.
std::vector<Slot_SO*> AllMapsManager::GetAllSlotsOfTheMapByPlayerId(int playerId) const {
    for (const auto& manager : maps)
        for (Slot_SO* slot : manager->Map().slots)
            if (slot->AssignedPlayer() && slot->AssignedPlayer()->id == playerId) return manager->Map().slots;
    VDebug::LogError("Bu player hiç bir slotta değilken bu kodun çalışmaması gerekirdi!!!!");
    return {};
}

void AllMapsManager::UnlockMapHandler(int mapId) {
    if (MapManager* manager = GetMapManagerById(mapId)) manager->UnlockMap();
}

bool AllMapsManager::IsAllMapsLocked() const {
    // Skips the first court, but an empty list must not be advanced past its end. With no courts
    // or just one, the range is empty and the result is true.
    return std::none_of(maps.begin() + (maps.empty() ? 0 : 1), maps.end(),
                        [](const auto& manager) { return manager->Map().isUnlocked; });
}

void AllMapsManager::SetLastActiveTimeForActiveMap() {
    engine::CallTrace::Mark("AllMapsManager::SetLastActiveTimeForActiveMap");
    if (activeMap) activeMap->Map().lastActiveTime = PlatformServices::Current().unbiasedClock->Now();
}

void AllMapsManager::SetLastActiveMapId() {
    engine::CallTrace::Mark("AllMapsManager::SetLastActiveMapId");
    // Stores the position in the court order, not the id, because Init passes this value to
    // LoadMap.
    if (activeMap) GlobalVariablesHolder_SO::Instance().lastActiveMapIndex = activeMap->Map().index;
}
