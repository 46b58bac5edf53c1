#pragma once

#include "core/events/EventManager.h"
#include "engine/core/Component.h"

class Card_Player_SO;
class ReferenceManager;

// The runtime players of every owned card.
class PlayersManager : public engine::Component {
public:
    void Init(ReferenceManager& referenceManager);
    void Tick(float deltaTime);

    // The card of the player the user controls now, or none.
    Card_Player_SO* ActivePlayer() const { return activePlayer; }
    void SetActivePlayer(Card_Player_SO* player) {
        activePlayer = player;
        EventManager::ActivePlayerChanged(player);
    }

private:
    Card_Player_SO* activePlayer = nullptr;
};
