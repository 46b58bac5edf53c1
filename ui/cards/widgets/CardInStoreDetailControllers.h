#pragma once

#include "ui/cards/widgets/BoosterCardWithImageController.h"
#include "ui/cards/widgets/PlayerCardWithImageController.h"

class BoosterCardInStoreDetailVisualSetter;
class PlayerCardInStoreDetailVisualSetter;

// A player card of a store item's possible cards or of a pack opening's summary.
class PlayerCardInStoreDetailController : public PlayerCardWithImageController {
public:
    using PlayerCardWithImageController::SetVisual;
    void SetVisual(Card_Base_SO& card, int cardCountToGive, bool isFeatured, bool isLockIconActive);
    PlayerCardInStoreDetailVisualSetter* Setter() const;
};

// A booster card of a store item's possible cards or of a pack opening's summary.
class BoosterCardInStoreDetailController : public BoosterCardWithImageController {
public:
    using BoosterCardWithImageController::SetVisual;
    void SetVisual(Card_Base_SO& card, int cardCountToGive);
    BoosterCardInStoreDetailVisualSetter* Setter() const;
};
