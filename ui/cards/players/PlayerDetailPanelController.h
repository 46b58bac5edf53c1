#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/RawImage.h"

class Card_Player_SO;
class CardWithImageController;
class PlayerEarningsTextSetter;
class ReferenceManager;
class StatsPanelController;

// The body of a player's details: the card with its model view, the four stat values with their
// levels, and the income per minute, for one player per opening.
class PlayerDetailPanelController : public engine::Component {
public:
    engine::Handle<CardWithImageController> playerCardWithImageController; // the card face
    engine::Handle<engine::RawImage> playerModelView;                       // the player's 3D view
    engine::Handle<StatsPanelController> statsPanelController;
    engine::Handle<PlayerEarningsTextSetter> playerEarningsTextSetter;

    virtual void Init(ReferenceManager& referenceManager, Card_Player_SO& player, bool fromPackOpening);
    virtual void InitOnDisable();

    Card_Player_SO* player() const { return player_; }

private:
    Card_Player_SO* player_ = nullptr;
};
