#include "economy/players/PlayersManager.h"

#include "core/bootstrap/ReferenceManager.h"
#include "core/data/AllPlayerCards_SO.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/Map_SO.h"
#include "core/data/Slot_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "economy/slots/SlotsManager.h"
#include "economy/players/Player.h"
#include "engine/core/CallTrace.h"
#include "core/text/VDebug.h"

#include <string>

PlayersManager::PlayersManager() = default;
PlayersManager::~PlayersManager() = default;

void PlayersManager::Init(ReferenceManager& refs) {
    engine::CallTrace::Mark("PlayersManager::Init");
    subscriptions_.Clear();
    Subscribe();
    referenceManager = &refs;
    players.clear();
    for (Card_Player_SO* card : refs.AllPlayerCards().PlayerCards())
        if (card) players.push_back(std::make_unique<Player>(refs, *card));
    refs.SlotsManager().AssignPlayersToSlotsAtStart();
}

void PlayersManager::Subscribe() {
    subscriptions_.Add(EventManager::OnIncreasePlayerCardAmountByLoot, this, &PlayersManager::IncreasePlayerCardAmountByLoot);
    subscriptions_.Add(EventManager::OnGetCardPlayerSoById, this, &PlayersManager::GetCardPlayerSoById);
    subscriptions_.Add(EventManager::OnRemovePlayerFromSlot, this, &PlayersManager::RemovePlayerFromSlot);
    subscriptions_.Add(EventManager::OnCharacterAssignedToSlot, this, &PlayersManager::CharacterAssignedToSlot);
    subscriptions_.Add(EventManager::OnAssignCharacterToSlotCompleted, this, &PlayersManager::AssignCharacterToSlotCompleted);
    subscriptions_.Add(EventManager::OnCalculatePlayerStatValue, this, &PlayersManager::CalculatePlayerStatValue);
    subscriptions_.Add(EventManager::OnCalculatePlayerFinalStat, this, &PlayersManager::CalculatePlayerFinalStat);
    subscriptions_.Add(EventManager::OnChangeMap, this, &PlayersManager::ChangeMap);
    subscriptions_.Add(UIEventManager::OnUpdateCourtUpgradePanel, this, &PlayersManager::CalculateAllStatsOfMap);
}

void PlayersManager::OnDisable() { subscriptions_.Clear(); }

void PlayersManager::Tick(float deltaTime) {
    engine::CallTrace::Mark("PlayersManager::Tick");
    for (const auto& player : players) player->Tick(deltaTime);
}

Player* PlayersManager::GetPlayerById(int id) const {
    for (const auto& player : players)
        if (player->_Player().Id() == id) return player.get();
    VDebug::LogError("Bu ID de bir Player Yok?\?!! : " + std::to_string(id));
    return nullptr;
}

Card_Player_SO* PlayersManager::GetCardPlayerSoById(int id) const {
    if (referenceManager)
        for (Card_Player_SO* card : referenceManager->AllPlayerCards().PlayerCards())
            if (card && card->Id() == id) return card;
    VDebug::LogError("Bu ID de bir Card Player So yok?\?!! ");
    return nullptr;
}

void PlayersManager::SetActivePlayer(Card_Player_SO* card) {
    ActivePlayer = card;
    EventManager::ActivePlayerChanged(card);
}

void PlayersManager::CalculateAllStats(Card_Player_SO* card) {
    if (Player* player = card ? GetPlayerById(card->Id()) : nullptr) player->CalculateAllStats();
}

void PlayersManager::CalculateAllStatsOfMap(const Map_SO* map) {
    if (!map) return;
    for (const auto& player : players) {
        const Slot_SO* slot = player->_Player().Slot();
        if (player->IsPlacedInSlot() && slot && slot->Map() == map) player->CalculateAllStats();
    }
}

void PlayersManager::InitPlayerInCourt(Slot_SO* slot, engine::GameObject& slotPoint) {
    Card_Player_SO* card = slot ? slot->AssignedPlayer() : nullptr;
    if (Player* player = card ? GetPlayerById(card->Id()) : nullptr) player->InitPlayerInCourt(slotPoint);
}

void PlayersManager::IncreasePlayerCardAmountByLoot(Card_Player_SO* card) {
    if (Player* player = card ? GetPlayerById(card->Id()) : nullptr) player->IncreaseCardAmount();
}

void PlayersManager::RemovePlayerFromSlot(int, int playerId) {
    if (Player* player = GetPlayerById(playerId)) player->PlayerRemovedFromSlot();
}

void PlayersManager::CharacterAssignedToSlot(int slotId, int playerId) {
    if (Player* player = GetPlayerById(playerId)) player->PlacedInSlot(slotId);
}

void PlayersManager::AssignCharacterToSlotCompleted(int, int playerId, bool) {
    if (Player* player = GetPlayerById(playerId)) player->CalculateAllStats();
}

void PlayersManager::CalculatePlayerStatValue(Card_Player_SO* card, StatType stat) {
    if (Player* player = card ? GetPlayerById(card->Id()) : nullptr) player->CalculateStat(stat);
}

void PlayersManager::CalculatePlayerFinalStat(Card_Player_SO* card, StatType stat) {
    if (Player* player = card ? GetPlayerById(card->Id()) : nullptr) player->CalculateFinalStat(stat);
}

void PlayersManager::ChangeMap(int) {
    ActivePlayer = nullptr;
    EventManager::ActivePlayerChanged(nullptr);
}
