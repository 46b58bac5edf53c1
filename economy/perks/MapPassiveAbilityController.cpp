#include "economy/perks/MapPassiveAbilityController.h"

#include "core/data/GameContstansHolder_SO.h"
#include "core/data/Map_SO.h"
#include "core/events/EventManager.h"
#include "core/text/VDebug.h"
#include "economy/perks/PerkSupport.h"
#include "economy/perks/Reroller_SO.h"

MapPassiveAbilityController::MapPassiveAbilityController(Map_SO* court) : mapSO(court) {
    live_.push_back(this);
    Init();
}

MapPassiveAbilityController::~MapPassiveAbilityController() { std::erase(live_, this); }

const MapPassiveAbilityController* MapPassiveAbilityController::Of(const Map_SO& owner) {
    for (const MapPassiveAbilityController* controller : live_)
        if (controller->mapSO == &owner) return controller;
    return nullptr;
}

void MapPassiveAbilityController::Init() {
    subscriptions_.Clear();
    subscriptions_.Add(EventManager::OnMapUnlocked, this, &MapPassiveAbilityController::MapUnlockedHandler);
    subscriptions_.Add(EventManager::OnCourtLevelUp, this, &MapPassiveAbilityController::CourtLevelUpHandler);
    subscriptions_.Add(EventManager::OnRerollMapPassiveAbility, this, &MapPassiveAbilityController::RerollMapPassiveAbilityHandler);
    // The one reset of the court's record; the copies add and remove their own factors on it.
    perks::ResetToNeutral(mapSO->passiveAbilityStatValues);
    CreatePassiveAbilityInstances();
    SetPassiveAbilities(false);
    GetMapPassiveReroller();
}

void MapPassiveAbilityController::CreatePassiveAbilityInstances() {
    for (const Map_PassiveAbilityBase_SO* perk : mapSO->passiveAbilities) instances_.push_back(CreatePassiveAbilityInstance(*perk));
}

std::unique_ptr<Map_PassiveAbilityBase_SO> MapPassiveAbilityController::CreatePassiveAbilityInstance(const Map_PassiveAbilityBase_SO& perk) const {
    auto copy = perk.CreateFresh();
    copy->SetId(perk.Id());
    return copy;
}

void MapPassiveAbilityController::GetUnlockLevels() {
    const auto& table = GameContstansHolder_SO::Instance().CourtPerkUnlockLevels();
    const auto it = table.find(mapSO->courtName);
    passiveAbilityUnlockCourtLevels = it == table.end() ? std::vector<int>{} : it->second.levels;
}

int MapPassiveAbilityController::GetCourtLevel() const { return mapSO->mapLevel.Value(); }

void MapPassiveAbilityController::SetPassiveAbilities(bool isLevelUp) {
    if (!mapSO->isUnlocked) return;
    GetUnlockLevels();
    for (std::size_t i = 0; i < instances_.size(); ++i) {
        // A court missing from the table, or with fewer steps than perks, starts no further perk.
        if (i >= passiveAbilityUnlockCourtLevels.size() || GetCourtLevel() < passiveAbilityUnlockCourtLevels[i]) break;
        instances_[i]->Init(static_cast<int>(i), mapSO);
        instances_[i]->SetState();
    }
    if (!isLevelUp) EventManager::CourtPerkRefreshed();
}

void MapPassiveAbilityController::GetMapPassiveReroller() {
    reroller = nullptr;
    for (Reroller_SO* r : AllRerollers_SO::Instance().rerollers)
        if (r->Id() == 0) {
            reroller = dynamic_cast<CourtPerkReroller_SO*>(r);
            return;
        }
}

void MapPassiveAbilityController::MapUnlockedHandler(int mapId) {
    if (mapId == mapSO->Id()) SetPassiveAbilities(false);
}

void MapPassiveAbilityController::CourtLevelUpHandler(Map_SO* map, int courtLevel) {
    if (!map || map->Id() != mapSO->Id() || _oldCourtLevel >= courtLevel) return;
    _oldCourtLevel = courtLevel;
    SetPassiveAbilities(true);
}

void MapPassiveAbilityController::RerollMapPassiveAbilityHandler(int mapId, int mapPassiveAbilityId) {
    if (mapId == mapSO->Id()) Reroll(mapPassiveAbilityId);
}

void MapPassiveAbilityController::Reroll(int mapPassiveAbilityId) {
    std::size_t position = instances_.size();
    for (std::size_t i = 0; i < instances_.size(); ++i)
        if (instances_[i]->Id() == mapPassiveAbilityId) {
            position = i;
            break;
        }
    if (position == instances_.size()) {
        VDebug::LogError("Reroll: the court has no perk with id " + std::to_string(mapPassiveAbilityId));
        return;
    }
    if (!reroller) {
        VDebug::LogError("Reroll: no court perk reroller");
        return;
    }

    std::vector<Map_PassiveAbilityBase_SO*> excluded;
    for (const auto& copy : instances_) excluded.push_back(copy.get());
    if (previousMapPassiveAbility) excluded.push_back(previousMapPassiveAbility);
    reroller->SetToDefault();
    reroller->SetExclusivePerks(excluded);
    Map_PassiveAbilityBase_SO* drawn = reroller->GetNewPerk();
    if (!drawn) {
        VDebug::LogError("Reroll: no court perk left to draw");
        return;
    }
    previousMapPassiveAbility = drawn;

    instances_[position]->SetStateAsDeactive();
    mapSO->passiveAbilities[position] = drawn;
    instances_[position] = CreatePassiveAbilityInstance(*drawn);
    instances_[position]->Init(static_cast<int>(position), mapSO);
    instances_[position]->SetState();
    EventManager::RerolledMapPassiveAbility();
}
