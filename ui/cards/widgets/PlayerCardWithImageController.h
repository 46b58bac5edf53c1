#pragma once

#include "ui/cards/widgets/CardWithImageController.h"

class PlayerCardWithImageVisualSetter;
class PlayerCardInInventoryVisualSetter;

// A player card anywhere: the basic properties, then the count bar, stars and star-up markers.
class PlayerCardWithImageController : public CardWithImageController {
public:
    void SetVisual(Card_Base_SO& card) override;
    PlayerCardWithImageVisualSetter* Setter() const;
};

// A player card of the inventory grid, drawn with its lock and court marker.
class PlayerCardInInventoryController : public PlayerCardWithImageController {
public:
    void SetVisual(Card_Base_SO& card) override;
    PlayerCardInInventoryVisualSetter* Setter() const;
};
