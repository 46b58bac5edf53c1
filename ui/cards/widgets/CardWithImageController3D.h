#pragma once

#include "core/data/Card3DPanelsAndPositionsDictionary_SO.h"
#include "engine/anim/Animator.h"
#include "ui/cards/widgets/BoosterCardWithImageController.h"
#include "ui/cards/widgets/CurrencyCardWithImageController.h"
#include "ui/cards/widgets/PlayerCardWithImageController.h"

#include <string_view>

class LargePlayerCardWithImageVisualSetter;
class LargeCurrencyCardWithImageVisualSetter;

// The three large cards are single objects that every detail, star-up and pack-opening view
// borrows: asked to show a card at a panel, a card first goes to that panel's place, then draws.
// A panel the table has no place for leaves the card where it is.
void PlaceCardAt(engine::GameObject& card, const Card3DPanelsAndPositionsDictionary_SO* places, Card3DPanels panel);

class PlayerCardWithImageController3D : public PlayerCardWithImageController {
public:
    const Card3DPanelsAndPositionsDictionary_SO* card3DPanelsAndPositionsDictionarySO = nullptr;
    engine::Handle<engine::anim::Animator> animator;

    using PlayerCardWithImageController::SetVisual;
    // Locks in use; the star-up panel plays the card's star-up idle, every other its details idle.
    void SetVisual(Card_Base_SO& card, Card3DPanels card3DPanels);
    void SetTrigger(std::string_view name);
    LargePlayerCardWithImageVisualSetter* Setter() const;
};

class BoosterCardWithImageController3D : public BoosterCardWithImageController {
public:
    const Card3DPanelsAndPositionsDictionary_SO* card3DPanelsAndPositionsDictionarySO = nullptr;

    using BoosterCardWithImageController::SetVisual;
    void SetVisual(Card_Base_SO& card, Card3DPanels card3DPanels);
};

class CurrencyCardWithImageController3D : public CurrencyCardWithImageController {
public:
    const Card3DPanelsAndPositionsDictionary_SO* card3DPanelsAndPositionsDictionarySO = nullptr;

    using CurrencyCardWithImageController::SetVisual;
    // The large currency card shows no amount.
    void SetVisual(Card_Base_SO& card, Card3DPanels card3DPanels);
    LargeCurrencyCardWithImageVisualSetter* Setter() const;
};
