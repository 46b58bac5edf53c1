#pragma once

#include "ui/cards/widgets/BoosterCardWithImageController.h"
#include "ui/cards/widgets/PlayerCardWithImageController.h"

class PlayerCardInMileStonesPanelVisualSetter;
class BoosterCardInMileStonesPanelVisualSetter;

// The player and booster cards of the milestone and level-up pack displays.
class PlayerCardInMileStonesPanelController : public PlayerCardWithImageController {
public:
    void SetCardCount(int left, int right);
    void OnPackOpened();
    PlayerCardInMileStonesPanelVisualSetter* Setter() const;
};

class PlayerCardInGuaranteedMileStonesPanelController : public PlayerCardInMileStonesPanelController {
public:
    // The milestone card, then its picture on the back.
    void SetVisual(Card_Base_SO& card) override;
};

class BoosterCardInMileStonesPanelController : public BoosterCardWithImageController {
public:
    void SetCardCount(int left, int right);
    void OnPackOpened();
    BoosterCardInMileStonesPanelVisualSetter* Setter() const;
};

class BoosterCardInGuaranteedMileStonesPanelController : public BoosterCardInMileStonesPanelController {
public:
    void SetVisual(Card_Base_SO& card) override;
};
