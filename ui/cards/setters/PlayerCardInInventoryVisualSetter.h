#pragma once

#include "ui/cards/setters/PlayerCardLockableWithImageVisualSetter.h"

// The small player card of the inventory grid: a grey portrait until unlocked, and the court marker.
class PlayerCardInInventoryVisualSetter : public PlayerCardLockableWithImageVisualSetter {
public:
    engine::Handle<engine::Image> playerTextureImage;

    using PlayerCardLockableWithImageVisualSetter::SetCardProperties;
    void SetCardProperties(Card_Player_SO& playerCard, bool useLocked) override;
    void SetCardSprite(Card_Base_SO& card) override;
    // Only an unlocked player gets the new-card marker.
    bool SetNewCardIcon(Card_Base_SO& card) override;
    // Also redraws stars, counts and the star-up marks when this player stars up.
    void OnEnable() override;

private:
    void OnStarUp(Card_Player_SO* player);
};
