#pragma once

#include "ui/cards/setters/BoosterCardWithImageVisualSetter.h"

// The booster drawn on the cooldown-skip popup: its name in black on the popup's light card and
// the bare number of cards owned.
class BoosterCardWithImageControllerForBoosterCooldownSkipPanel : public BoosterCardWithImageVisualSetter {
public:
    // Basic properties, the name again, the owned count and the ability text.
    void SetVisual(Card_Base_SO& card);
    void SetCardName(Card_Base_SO& card) override;
    void SetExistingCard(int currentCardCount) override;
};
