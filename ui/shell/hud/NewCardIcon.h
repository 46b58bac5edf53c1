#pragma once

#include "engine/core/Component.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}
class Card_Base_SO;
class Card_Player_SO;

// The "new" tag on an unseen card's picture. A player card's tag goes away when that player's card
// menu opens or the player stars up; any tag goes away with its card item.
class NewCardIcon : public engine::Component {
public:
    void Init(Card_Base_SO* card);
    Card_Base_SO* Card() const { return cardSO; }

    void OnDisable() override;

private:
    void OnMenuOpened(Card_Player_SO* player, engine::Vector3 position, engine::GameObject* target);
    void OnPlayerStarUp(Card_Player_SO* player);
    void RemoveFor(const Card_Base_SO* card);

    Card_Base_SO* cardSO = nullptr;
    engine::Subscriptions subscriptions_;
};
