#include "economy/perks/PlayerPassiveAbilityController.h"

#include "core/data/Card_Player_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/events/UIEventManager.h"
#include "economy/perks/PerkSupport.h"

PlayerPassiveAbilityController::PlayerPassiveAbilityController(Card_Player_SO* owner) : player(owner) {
    live_.push_back(this);
    Init();
}

PlayerPassiveAbilityController::~PlayerPassiveAbilityController() { std::erase(live_, this); }

const PlayerPassiveAbilityController* PlayerPassiveAbilityController::Of(const Card_Player_SO& owner) {
    for (const PlayerPassiveAbilityController* controller : live_)
        if (controller->player == &owner) return controller;
    return nullptr;
}

void PlayerPassiveAbilityController::Init() {
    subscriptions_.Clear();
    subscriptions_.Add(UIEventManager::OnPlayerStarUp, this, &PlayerPassiveAbilityController::PlayerStarUpHandler);
    perks::ResetToNeutral(player->PassiveAbilityStatValues());
    CreateInstances();
    InitPassiveAbilities();
}

void PlayerPassiveAbilityController::CreateInstances() {
    for (const Player_PassiveAbility_Base_SO* definition : player->PassiveAbilities()) instances_.push_back(definition->CreateFresh());
}

void PlayerPassiveAbilityController::InitPassiveAbilities() {
    for (std::size_t i = 0; i < instances_.size(); ++i) instances_[i]->Init(static_cast<int>(i), player);
}

void PlayerPassiveAbilityController::PlayerPlacedInSlot() {
    if (isPlayerActive) return;
    SetPassiveAbilities();
    isPlayerActive = true;
}

void PlayerPassiveAbilityController::SetPassiveAbilities() {
    GetUnlockStars();
    for (std::size_t i = 0; i < instances_.size() && i < unlockStars.size() && player->StarLevel().Value() >= unlockStars[i]; ++i)
        instances_[i]->Activate();
}

void PlayerPassiveAbilityController::PlayerStarUpHandler(Card_Player_SO* card) {
    if (card == player && isPlayerActive) SetPassiveAbilities();
}

void PlayerPassiveAbilityController::Tick(float deltaTime) {
    for (auto& instance : instances_) instance->Tick(deltaTime);
}

void PlayerPassiveAbilityController::PlayerRemovedFromSlot() {
    if (!isPlayerActive) return;
    for (auto& instance : instances_) instance->PlayerRemovedFromSlot();
    isPlayerActive = false;
}

void PlayerPassiveAbilityController::CourtLeftScreen() {
    if (!isPlayerActive) return;
    for (auto& instance : instances_) instance->CourtLeftScreen();
}

void PlayerPassiveAbilityController::GetUnlockStars() { unlockStars = GameContstansHolder_SO::Instance().PlayerPerkUnlockStars(); }
