#pragma once

#include "ui/cards/setters/CardInMileStonesPanelVisualSetters.h"
#include "ui/cards/widgets/BoosterCardWithImageController.h"
#include "ui/cards/widgets/PlayerCardWithImageController.h"

// A card of the milestone and level-up pack displays: its kind's widget, with the pack's count and
// opened mark drawn by the milestone setter.
template <typename Widget, typename MilestoneSetter>
class CardInMileStonesPanelController : public Widget {
public:
    void SetCardCount(int left, int right) {
        if (auto* setter = Setter()) setter->marks.SetCardCount(left, right);
    }
    void OnPackOpened() {
        if (auto* setter = Setter()) setter->marks.PackOpened();
    }
    MilestoneSetter* Setter() const { return this->template SetterAs<MilestoneSetter>(); }
};

class PlayerCardInMileStonesPanelController
    : public CardInMileStonesPanelController<PlayerCardWithImageController, PlayerCardInMileStonesPanelVisualSetter> {};

class PlayerCardInGuaranteedMileStonesPanelController : public PlayerCardInMileStonesPanelController {
public:
    // The milestone card, then its picture on the back.
    void SetVisual(Card_Base_SO& card) override;
};

class BoosterCardInMileStonesPanelController
    : public CardInMileStonesPanelController<BoosterCardWithImageController, BoosterCardInMileStonesPanelVisualSetter> {};

class BoosterCardInGuaranteedMileStonesPanelController : public BoosterCardInMileStonesPanelController {
public:
    void SetVisual(Card_Base_SO& card) override;
};
