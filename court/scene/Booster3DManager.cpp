#include "court/scene/Booster3DManager.h"

#include "core/bootstrap/ReferenceManager.h"
#include "core/data/Card_Booster_SO.h"
#include "core/data/Map_SO.h"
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

namespace {
bool HasProp(const Card_Booster_SO& card) {
    const BoosterCategory category = Card_Booster_SO::CategoryOf(card.GetBoosterType());
    return category == BoosterCategory::Map || category == BoosterCategory::Global;
}
} // namespace

void Booster3DManager::Init(ReferenceManager& references) {
    engine::CallTrace::Mark("Booster3DManager::Init");
    referenceManager = &references;
    subscriptions_.Clear();
    subscriptions_.Add(EventManager::OnGlobalBoosterStarted, this, &Booster3DManager::OnBoosterStarted);
    subscriptions_.Add(EventManager::OnMapBoosterStarted, this, [this](Card_Booster_SO* card, Map_SO* court) {
        // A court booster's prop stands only on its own court.
        if (court && court == CalculatorHelper_SO::Instance().GetActiveMap()) OnBoosterStarted(card);
    });
    subscriptions_.Add(EventManager::OnBoosterEnded, this, &Booster3DManager::OnBoosterEnded);
    subscriptions_.Add(EventManager::OnMapLoadCompleted, this, &Booster3DManager::OnMapLoadCompleted);
}

void Booster3DManager::OnDisable() { subscriptions_.Clear(); }

std::string Booster3DManager::GetBoosterPath(const std::string& boosterName) const {
    const Map_SO* court = CalculatorHelper_SO::Instance().GetActiveMap();
    return (court ? court->sceneName : std::string()) + "/" + boosterName + std::string(engine::AssetCatalogue::kTemplateExtension);
}

engine::GameObject* Booster3DManager::PropOf(BoosterType type) const {
    const auto it = _operationHandlesInst.find(type);
    return it != _operationHandlesInst.end() && it->second && it->second->IsValid() ? it->second->instance() : nullptr;
}

void Booster3DManager::OnBoosterStarted(Card_Booster_SO* card) {
    if (card && mapLoaded && HasProp(*card)) DealWithBoosterLoad(*card, false);
}

void Booster3DManager::DealWithBoosterLoad(Card_Booster_SO& card, bool isSecondCall) {
    if (!catalogue_) return;
    const BoosterType type = card.GetBoosterType();
    ReleaseAsset(type);
    engine::AssetHandle handle = catalogue_->InstantiateAsync(GetBoosterPath(card.BoosterName()));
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
    const engine::AssetHandle handle = it->second;
    if (!handle->IsDone()) {
        catalogue_->Release(handle); // its completion is dropped with it
        return;
    }
    if (!handle->IsValid()) return;
    for (auto byId = _operationHandlesInstBoosterIds.begin(); byId != _operationHandlesInstBoosterIds.end();)
        byId = byId->second == handle ? _operationHandlesInstBoosterIds.erase(byId) : std::next(byId);
    _operationHandlesInst.erase(it);
    engine::GameObject* prop = handle->instance();
    if (!prop) return;
    if (auto* show = prop->GetComponent<Booster_InCourt>()) show->ActiveDespawnParticle(2.5f);
    StartRoutine(ReleaseLater(handle));
}

// The prop stays a moment behind its despawn effect.
engine::Routine Booster3DManager::ReleaseLater(engine::AssetHandle handle) {
    co_await engine::Seconds{0.5f};
    catalogue_->Release(handle);
}

void Booster3DManager::OnBoosterEnded(Card_Booster_SO* card) {
    if (!card || !HasProp(*card)) return;
    const auto it = _operationHandlesInstBoosterIds.find(card->Id());
    if (it == _operationHandlesInstBoosterIds.end()) return;
    const BoosterType type = card->GetBoosterType();
    // The ended booster's prop is the one shown for its type only when no newer card replaced it.
    if (_operationHandlesInst.count(type) && _operationHandlesInst[type] == it->second) ReleaseAsset(type);
    _operationHandlesInstBoosterIds.erase(card->Id());
    if (Card_Booster_SO* other = RunningOnShownCourt(type); other && other != card) DealWithBoosterLoad(*other, true);
}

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

// The props of the court left went with its scene; the new court shows its own.
void Booster3DManager::OnMapLoadCompleted(bool) {
    mapLoaded = true;
    for (auto& [type, handle] : _operationHandlesInst)
        if (handle && handle->IsValid()) catalogue_->Release(handle);
    _operationHandlesInst.clear();
    _operationHandlesInstBoosterIds.clear();
    if (!referenceManager) return;
    const Map_SO* shown = CalculatorHelper_SO::Instance().GetActiveMap();
    for (Booster_Base* booster : referenceManager->BoosterManager().GetBoosterInstances<Booster_Base>()) {
        Card_Booster_SO* card = booster->BoosterCardSO();
        if (!card || !HasProp(*card)) continue;
        if (booster->Category() == BoosterCategory::Global)
            DealWithBoosterLoad(*card, false);
        else if (const auto* court = dynamic_cast<const Booster_Map_Base*>(booster); court && court->GetMap() == shown)
            DealWithBoosterLoad(*card, true);
    }
}
