#pragma once

#include "ui/cards/setters/PlayerCardLockableWithImageVisualSetter.h"

#include "engine/ui/RawImage.h"

class PlayerCardStar3DUI;

// The large player card of the detail, star-up and pack-opening views: the 3D view of the player,
// its rarity, the lock and the count of cards the last opening added. While that count shows, the
// star-up marker and outline wait for ShowStarUpReady.
class LargePlayerCardWithImageVisualSetter : public PlayerCardLockableWithImageVisualSetter {
public:
    engine::Handle<engine::RawImage> playerRenderTextureView; // the model's view
    engine::Handle<engine::Text> rarityText;                  // optional
    engine::Handle<engine::Text> newCardsText3D;
    engine::Handle<engine::GameObject> newCardCountBG;        // optional
    engine::Handle<PlayerCardStar3DUI> starUI3D;               // optional: the card's own star row

    void SetCardProperties(Card_Player_SO& playerCard, bool useLocked) override;
    using PlayerCardLockableWithImageVisualSetter::SetCardProperties;
    void SetLockStatus() override;
    void SetCardSprite(Card_Base_SO& card) override;
    void SetBackground(Card_Base_SO& card) override;
    void SetStarUpReadyIcon() override;
    void SetStarUpReadyBackground() override;

    // Once the pack opening has counted the new cards in: the marker, and the outline unconditionally.
    void ShowStarUpReady();
    void ShowStarUpReadyIcon();

private:
    bool DrawsLocked() const;
    void ShowNewCardCount();
    void ShowRarity();
};
