#pragma once

#include "core/data/GameEnums.h"
#include "economy/players/ITickable.h"
#include "economy/boosters/IPlayerStatsCalculation.h"
#include "engine/core/Component.h"
#include "engine/core/Subscriptions.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
}
class Card_Player_SO;
class Map_SO;
class Player;
class ReferenceManager;
class Slot_SO;

// The runtime players of every player card of the catalogue, their lookup, their per-frame tick
// and the player requests of the game event hub. Also the single provider of the card lookup.
class PlayersManager : public engine::Component, public ITickable, public IPlayerStatsCalculation {
public:
    PlayersManager();
    ~PlayersManager() override;

    // The card of the player the user controls on the shown court, or none.
    Card_Player_SO* ActivePlayer = nullptr;

    // Subscribes the player events, creates one Player per catalogue card in order, then seats
    // the saved assignments through the slots manager.
    void Init(ReferenceManager& referenceManager);
    void OnDisable() override;
    // Every player's tick, in catalogue order.
    void Tick(float deltaTime) override;

    const std::vector<std::unique_ptr<Player>>& Players() const { return players; }
    // Logs an error and gives none for an unknown id.
    Player* GetPlayerById(int id) const;
    Card_Player_SO* GetCardPlayerSoById(int id) const;
    void SetActivePlayer(Card_Player_SO* card);
    void CalculateAllStats(Card_Player_SO* card) override;
    // All stats of every player seated on the court (after a court upgrade or a booster change).
    void CalculateAllStatsOfMap(const Map_SO* map);
    void InitPlayerInCourt(Slot_SO* slot, engine::GameObject& slotPoint);

private:
    void Subscribe();
    void IncreasePlayerCardAmountByLoot(Card_Player_SO* card);
    void RemovePlayerFromSlot(int slotId, int playerId);
    void CharacterAssignedToSlot(int slotId, int playerId);
    void AssignCharacterToSlotCompleted(int slotId, int playerId, bool changeSlotAfterAssign);
    void CalculatePlayerStatValue(Card_Player_SO* card, StatType stat);
    void CalculatePlayerFinalStat(Card_Player_SO* card, StatType stat);
    void ChangeMap(int mapIndex);

    ReferenceManager* referenceManager = nullptr;
    std::vector<std::unique_ptr<Player>> players;
    engine::Subscriptions subscriptions_;
};
