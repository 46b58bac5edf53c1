/*
 * Shows props on the current court for running boosters. Global and court boosters share one prop
 * per booster type, while player boosters get one per player, placed relative to that player's
 * slot. Start, end and seat events change single props; a finished court load drops them all and
 * rebuilds them from the boosters that BoosterManager lists. Loading is asynchronous, so the
 * tables hold a handle from the moment of the request, and a player's prop is placed again once
 * its load completes.
 */
#include "court/scene/Booster3DManager.h"

#include "core/bootstrap/ReferenceManager.h"
#include "core/data/Card_Booster_SO.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/Map_SO.h"
#include "core/data/Slot_SO.h"
#include "core/events/EventManager.h"
#include "court/scene/Booster_InCourt.h"
#include "economy/boosters/BoosterCategoryBases.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/queries/CalculatorHelper_SO.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/core/CallTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <cmath>

namespace {
// Decides which cards use the props kept by type. Player boosters fail this test and go through
// the table kept by player instead.
bool HasProp(const Card_Booster_SO& card) {
    const BoosterCategory category = Card_Booster_SO::CategoryOf(card.GetBoosterType());
    return category == BoosterCategory::Map || category == BoosterCategory::Global;
}
} // namespace

void Booster3DManager::Init(ReferenceManager& references) {
    engine::CallTrace::Mark("Booster3DManager::Init");
    referenceManager = &references;
    // Dropping earlier subscriptions keeps a repeated Init from handling every event twice.
    subscriptions_.Clear();
    subscriptions_.Add(EventManager::OnGlobalBoosterStarted, this, &Booster3DManager::OnBoosterStarted);
    subscriptions_.Add(EventManager::OnMapBoosterStarted, this, [this](Card_Booster_SO* card, Map_SO* court) {
        // A court booster's prop stands only on its own court.
        if (court && court == CalculatorHelper_SO::Instance().GetActiveMap()) OnBoosterStarted(card);
    });
    subscriptions_.Add(EventManager::OnBoosterEnded, this, &Booster3DManager::OnBoosterEnded);
    subscriptions_.Add(EventManager::OnMapLoadCompleted, this, &Booster3DManager::OnMapLoadCompleted);
    subscriptions_.Add(EventManager::OnSendMapSlotTransformsOnSceneLoaded, this, [this](std::vector<engine::GameObject*> slots) {
        slotTransforms.assign(slots.begin(), slots.end());
    });
    subscriptions_.Add(EventManager::OnPlayerBoosterStarted, this, [this](Card_Booster_SO* card, Card_Player_SO* player) {
        // Starts before the first court has loaded are ignored here; OnMapLoadCompleted later
        // picks up whatever is still running.
        if (card && player && mapLoaded) DealWithPlayerBoosterLoad(*card, *player);
    });
    subscriptions_.Add(EventManager::OnPlayerBoosterEnded, this, [this](Card_Player_SO* player) {
        if (player) ReleasePlayerAsset(player->Id());
    });
    subscriptions_.Add(EventManager::OnCharacterAssignedToSlot, this, &Booster3DManager::OnCharacterAssignedToSlot);
}

void Booster3DManager::OnDisable() { subscriptions_.Clear(); }

// The path begins with the active court's scene name, so the same booster can have a different
// prop on each court.
std::string Booster3DManager::GetBoosterPath(const std::string& boosterName) const {
    const Map_SO* court = CalculatorHelper_SO::Instance().GetActiveMap();
    return (court ? court->sceneName : std::string()) + "/" + boosterName + std::string(engine::AssetCatalogue::kTemplateExtension);
}

engine::GameObject* Booster3DManager::PropOf(BoosterType type) const {
    const auto it = _operationHandlesInst.find(type);
    return it != _operationHandlesInst.end() && it->second && it->second->IsValid() ? it->second->instance() : nullptr;
}

engine::GameObject* Booster3DManager::PlayerPropOf(int playerId) const {
    const auto it = _playerBoosterDict.find(playerId);
    return it != _playerBoosterDict.end() && it->second && it->second->IsValid() ? it->second->instance() : nullptr;
}

// Reads the offset in a frame that faces the hoop: z runs towards it, x sideways and y straight
// up. With the slot at the origin, the hoop at (0, 0, 10) and offset (1, 0.5, 2), d is (0, 0, 1)
// and r is (-1, 0, 0), which gives (-1, 0.5, 2). The direction keeps its vertical part, so a hoop
// above the slot makes the z offset lift the prop too.
engine::Vector3 Booster3DManager::GetPlayerBoosterPosition(engine::Vector3 slot, engine::Vector3 hoop, engine::Vector3 offset) {
    const engine::Vector3 towards = hoop - slot;
    const float length = std::sqrt(engine::Vector3::Dot(towards, towards));
    // A slot practically at the hoop has no direction; d and r become zero and only the height
    // offset remains.
    const engine::Vector3 d = length > 1e-5f ? towards * (1 / length) : engine::Vector3{};
    const engine::Vector3 r{-d.z, 0, d.x};
    return slot + r * offset.x + engine::Vector3{0, offset.y, 0} + d * offset.z;
}

void Booster3DManager::OnBoosterStarted(Card_Booster_SO* card) {
    if (card && mapLoaded && HasProp(*card)) DealWithBoosterLoad(*card, false);
}

// Replaces the prop of the card's type. isSecondCall is only passed on to Booster3DSpawned: it is
// false for a fresh start, and true for a court booster shown again after a court load or a
// booster that takes over from an ended one.
void Booster3DManager::DealWithBoosterLoad(Card_Booster_SO& card, bool isSecondCall) {
    if (!catalogue_) return;
    const BoosterType type = card.GetBoosterType();
    ReleaseAsset(type);
    engine::AssetHandle handle = catalogue_->InstantiateAsync(GetBoosterPath(card.BoosterName()));
    // The same handle is stored by type, to find the prop on show, and by card id, so that
    // OnBoosterEnded can tell whether the ending card still owns that prop.
    _operationHandlesInst[type] = handle;
    _operationHandlesInstBoosterIds[card.Id()] = handle;
    // The type and the call kind travel with their own load, not as the manager's last values.
    handle->AddCompleted([type, isSecondCall](engine::AssetOperation& done) {
        engine::GameObject* prop = done.instance();
        if (done.status() != engine::AsyncStatus::Succeeded || !prop) {
            engine::Log::Error("Booster3DManager: no prop at \"" + done.address() + "\" (" + done.error() + ")");
            return;
        }
        if (auto* show = prop->GetComponent<Booster_InCourt>()) show->ActiveSpawnParticle();
        EventManager::Booster3DSpawned(type, prop, isSecondCall);
    });
}

void Booster3DManager::ReleaseAsset(BoosterType type) {
    const auto it = _operationHandlesInst.find(type);
    if (it == _operationHandlesInst.end()) return;
    // Copied, because the table entry is erased below while the handle is still needed for the
    // delayed release.
    const engine::AssetHandle handle = it->second;
    if (!handle->IsDone()) {
        catalogue_->Release(handle); // its completion is dropped with it
        return;
    }
    if (!handle->IsValid()) return;
    // Removes each card id that refers to this prop, so that a later end of that card finds
    // nothing to release.
    for (auto byId = _operationHandlesInstBoosterIds.begin(); byId != _operationHandlesInstBoosterIds.end();)
        byId = byId->second == handle ? _operationHandlesInstBoosterIds.erase(byId) : std::next(byId);
    _operationHandlesInst.erase(it);
    engine::GameObject* prop = handle->instance();
    if (!prop) return;
    if (auto* show = prop->GetComponent<Booster_InCourt>()) show->ActiveDespawnParticle(2.5f);
    // The tables no longer hold this prop, so a replacement of the same type can load while the
    // old one waits for its release.
    StartRoutine(ReleaseLater(handle));
}

// The prop stays a moment behind its despawn effect.
engine::Routine Booster3DManager::ReleaseLater(engine::AssetHandle handle) {
    co_await engine::Seconds{0.5f};
    catalogue_->Release(handle);
}

void Booster3DManager::OnBoosterEnded(Card_Booster_SO* card) {
    if (!card || !HasProp(*card)) return;
    // Suppose card B has replaced card A of the same type. If A's prop had loaded, its id entry
    // went with it and A's end stops here; if A was still loading, the entry remains, and the
    // comparison below finds B's handle and leaves B's prop alone.
    const auto it = _operationHandlesInstBoosterIds.find(card->Id());
    if (it == _operationHandlesInstBoosterIds.end()) return;
    const BoosterType type = card->GetBoosterType();
    // The ended booster's prop is the one shown for its type only when no newer card replaced it.
    if (_operationHandlesInst.count(type) && _operationHandlesInst[type] == it->second) ReleaseAsset(type);
    // Erased by key and not through the iterator, since ReleaseAsset may already have removed this
    // entry.
    _operationHandlesInstBoosterIds.erase(card->Id());
    // Another booster of the same type may have been hidden behind this one, so it gets the prop
    // now. The ended card itself is excluded in case it is still listed.
    if (Card_Booster_SO* other = RunningOnShownCourt(type); other && other != card) DealWithBoosterLoad(*other, true);
}

// Returns the first match in the manager's list. A global booster counts on whichever court is
// shown, a court booster only on its own.
Card_Booster_SO* Booster3DManager::RunningOnShownCourt(BoosterType type) const {
    if (!referenceManager) return nullptr;
    const Map_SO* shown = CalculatorHelper_SO::Instance().GetActiveMap();
    for (Booster_Base* booster : referenceManager->BoosterManager().GetBoosterInstances<Booster_Base>()) {
        Card_Booster_SO* card = booster->BoosterCardSO();
        if (!card || card->GetBoosterType() != type) continue;
        if (booster->Category() == BoosterCategory::Global) return card;
        if (const auto* court = dynamic_cast<const Booster_Map_Base*>(booster); court && court->GetMap() == shown) return card;
    }
    return nullptr;
}

// Gives the slot's index, which the callers use to address slotTransforms, or -1 when the player
// has no seat on the shown court.
int Booster3DManager::ShownSlotIndexOf(int playerId) const {
    const Map_SO* shown = CalculatorHelper_SO::Instance().GetActiveMap();
    if (!shown) return -1;
    for (const Slot_SO* slot : shown->slots)
        if (slot && slot->assignedPlayerId == playerId) return slot->Index();
    return -1;
}

// The caller must have checked that the index is in range and that the slot's handle still
// resolves; neither is tested here.
engine::Vector3 Booster3DManager::PlayerPropPoint(int slotIndex) const {
    const engine::GameObject* slot = slotTransforms[static_cast<std::size_t>(slotIndex)].Get();
    return GetPlayerBoosterPosition(slot->WorldPosition(), EventManager::GetThrowTargetPosition(), energyDrinkOffset);
}

void Booster3DManager::DealWithPlayerBoosterLoad(Card_Booster_SO& card, Card_Player_SO& player) {
    const int slotIndex = ShownSlotIndexOf(player.Id());
    if (!catalogue_ || slotIndex < 0 || static_cast<std::size_t>(slotIndex) >= slotTransforms.size() ||
        !slotTransforms[static_cast<std::size_t>(slotIndex)])
        return; // a player away from the shown court shows no prop
    // A second start on the same player replaces the prop instead of leaving the first one behind.
    ReleasePlayerAsset(player.Id());
    engine::AssetHandle handle = catalogue_->InstantiateAsync(GetBoosterPath(card.BoosterName()), nullptr, PlayerPropPoint(slotIndex));
    _playerBoosterDict[player.Id()] = handle;
    const int playerId = player.Id();
    // Captures the player's id and a handle to the manager, since the manager may be gone by the
    // time the load finishes.
    handle->AddCompleted([self = engine::Handle<Booster3DManager>(this), playerId](engine::AssetOperation& done) {
        if (done.status() != engine::AsyncStatus::Succeeded || !done.instance()) {
            engine::Log::Error("Booster3DManager: no prop at \"" + done.address() + "\" (" + done.error() + ")");
            return;
        }
        // The player may have changed seats while the prop loaded.
        const Booster3DManager* manager = self.Get();
        if (!manager) return;
        const int now = manager->ShownSlotIndexOf(playerId);
        // If the player has no usable slot by now, the prop stays at the point given when the load
        // was requested.
        if (now >= 0 && static_cast<std::size_t>(now) < manager->slotTransforms.size() &&
            manager->slotTransforms[static_cast<std::size_t>(now)])
            done.instance()->SetWorldPosition(manager->PlayerPropPoint(now));
    });
}

void Booster3DManager::ReleasePlayerAsset(int playerId) {
    const auto it = _playerBoosterDict.find(playerId);
    if (it == _playerBoosterDict.end()) return;
    if (it->second) catalogue_->Release(it->second);
    _playerBoosterDict.erase(it);
}

// A seat change can move, bring or take away several players' drinks (a player seated pushes the
// one there out), so every prop is placed again from where its player now sits on the shown court.
void Booster3DManager::OnCharacterAssignedToSlot(int, int playerId) {
    // Erasing returns the next entry, so the iterator advances by hand only for props that stay.
    for (auto it = _playerBoosterDict.begin(); it != _playerBoosterDict.end();) {
        const int slotIndex = ShownSlotIndexOf(it->first);
        if (slotIndex < 0 || static_cast<std::size_t>(slotIndex) >= slotTransforms.size() ||
            !slotTransforms[static_cast<std::size_t>(slotIndex)]) {
            if (it->second) catalogue_->Release(it->second);
            it = _playerBoosterDict.erase(it);
            continue;
        }
        const engine::AssetHandle& handle = it->second;
        // A prop still loading is skipped, because its completion callback looks up the player's
        // seat again and places it then.
        if (handle->IsDone() && handle->IsValid() && handle->instance())
            handle->instance()->SetWorldPosition(PlayerPropPoint(slotIndex));
        ++it;
    }
    // The player's prop is already on show and was placed by the loop above, so nothing needs
    // loading.
    if (_playerBoosterDict.count(playerId) || !referenceManager) return;
    // A player arriving from another court with a drink running brings it along.
    for (Booster_Base* booster : referenceManager->BoosterManager().GetBoosterInstances<Booster_Base>())
        if (const auto* onPlayer = dynamic_cast<const Booster_Player_Base*>(booster);
            onPlayer && onPlayer->GetPlayer() && onPlayer->GetPlayer()->Id() == playerId && booster->BoosterCardSO())
            DealWithPlayerBoosterLoad(*booster->BoosterCardSO(), *onPlayer->GetPlayer());
}

// The props of the court left went with its scene; the new court shows its own.
void Booster3DManager::OnMapLoadCompleted(bool) {
    mapLoaded = true;
    // These props are released at once, without the despawn effect or the delay of ReleaseAsset.
    // The tables are emptied before the rebuild below so that it starts without old handles.
    for (auto& [type, handle] : _operationHandlesInst)
        if (handle && handle->IsValid()) catalogue_->Release(handle);
    _operationHandlesInst.clear();
    _operationHandlesInstBoosterIds.clear();
    for (auto& [player, handle] : _playerBoosterDict)
        if (handle) catalogue_->Release(handle);
    _playerBoosterDict.clear();
    if (!referenceManager) return;
    const Map_SO* shown = CalculatorHelper_SO::Instance().GetActiveMap();
    // Global boosters return on every court, court boosters only on their own, and player boosters
    // only where their player is seated. The player props also need the new court's slot
    // transforms to have arrived before this runs; otherwise DealWithPlayerBoosterLoad returns
    // without loading.
    for (Booster_Base* booster : referenceManager->BoosterManager().GetBoosterInstances<Booster_Base>()) {
        Card_Booster_SO* card = booster->BoosterCardSO();
        if (!card) continue;
        if (booster->Category() == BoosterCategory::Global)
            DealWithBoosterLoad(*card, false);
        else if (const auto* onPlayer = dynamic_cast<const Booster_Player_Base*>(booster); onPlayer && onPlayer->GetPlayer())
            DealWithPlayerBoosterLoad(*card, *onPlayer->GetPlayer());
        else if (const auto* court = dynamic_cast<const Booster_Map_Base*>(booster); court && court->GetMap() == shown)
            DealWithBoosterLoad(*card, true);
    }
}
