#pragma once

#include "ui/cards/setters/BoosterCardWithImageVisualSetter.h"
#include "ui/cards/setters/MilestonePackMarks.h"
#include "ui/cards/setters/PlayerCardWithImageVisualSetter.h"

// The cards of the milestone and level-up pack displays: the card with the pack's count and
// opened mark; the guaranteed kinds also show the card's picture on the back.
class PlayerCardInMileStonesPanelVisualSetter : public PlayerCardWithImageVisualSetter {
public:
    MilestonePackMarks marks;
};

class PlayerCardInGuaranteedMileStonesPanelVisualSetter : public PlayerCardInMileStonesPanelVisualSetter {
public:
    engine::Handle<AsyncImageSpriteSetter> backPlayerSpriteSetter;
    void SetBackPlayerSprite();
};

class BoosterCardInMileStonesPanelVisualSetter : public BoosterCardWithImageVisualSetter {
public:
    MilestonePackMarks marks;
};

class BoosterCardInGuaranteedMileStonesPanelVisualSetter : public BoosterCardInMileStonesPanelVisualSetter {
public:
    engine::Handle<AsyncImageSpriteSetter> backBoosterSpriteSetter;
    void SetBackPlayerSprite();
};

// The currency of a level-up pack: the gold and cash it gives, each behind its icon.
class CurrencyCardMileStonesPanelVisualSetter : public CardWithImageVisualSetter_Base {
public:
    engine::Handle<engine::Text> amountText;
    MilestonePackMarks marks;

    void SetCashAndGoldCurrencyAmount(double gold, double cash);
    void SetOnlyGoldCurrencyAmount(double amount);
    void SetOnlyCashCurrencyAmount(double amount);
};
