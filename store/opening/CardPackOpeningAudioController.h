#pragma once

#include "core/data/CardEnums.h"

class CardPackOpeningPanel;

// The sounds of a pack opening, each played flat; the stingers and the swipe lower the music while
// they play. The splash of a currency card comes a second after its flip, on the shared routine
// host, so that it still plays when the opening moves on or ends.
class CardPackOpeningAudioController {
public:
    static constexpr float kCurrencySplashDelaySeconds = 1;

    explicit CardPackOpeningAudioController(CardPackOpeningPanel& cardPackOpeningPanel)
        : cardPackOpeningPanel(&cardPackOpeningPanel) {}

    void PackOpeningStarted();
    void SwipePack();
    void FlipCard();
    void FlipBoosterCard() { FlipCard(); }
    // The flip, then the stinger of the card on screen's rarity.
    void FlipPlayerCard();
    void FlipCurrencyCard(CardType cardType);
    void FlipCardType(CardType cardType);
    void CardJumpUp();
    void CardUpOut();
    void PackOpeningFinished();

private:
    CardPackOpeningPanel* cardPackOpeningPanel;
};
