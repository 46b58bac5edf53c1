#pragma once

#include "ui/cards/setters/CardWithImageVisualSetter_Base.h"

#include "engine/core/GameObject.h"
#include "engine/core/Subscriptions.h"
#include "engine/ui/Image.h"

#include <vector>

class AvailableCardsUI;
class Card_Player_SO;
class PlayerCardStarUI;
class UnlockFillBackgroundForPlayer;

// A player card: adds the count bar, the stars, the star-up marker and glow, and the unlock fill.
class PlayerCardWithImageVisualSetter : public CardWithImageVisualSetter_Base {
public:
    engine::Handle<AvailableCardsUI> availableCardsUI;                     // optional
    engine::Handle<PlayerCardStarUI> starUI;                               // optional
    engine::Handle<UnlockFillBackgroundForPlayer> unlockFillBackgroundForPlayer; // optional
    engine::Handle<engine::RectTransform> starUpReadyIconPosition;         // optional
    CardObjectTemplate starUpReadyIconPrefab;                              // optional
    std::vector<engine::Handle<engine::GameObject>> elementsToHideWhenStarUpReady;
    engine::Handle<engine::Image> starUpReadyBG;                           // optional

    // Count bar, stars, star-up icon and glow, unlock fill, in this order.
    virtual void SetCardProperties(Card_Player_SO& playerCard);
    virtual void SetStarUpReadyIcon();
    virtual void SetStarUpReadyBackground();

    Card_Player_SO* PlayerCard() const { return playerCard_; }
    engine::GameObject* StarUpReadyIcon() const { return starUpReadyIcon_.Get(); }

    // While enabled: new cards from loot redraw the count bar and stars, and the card picked first
    // for a comparison lights its glow.
    void OnEnable() override;
    void OnDisable() override;

protected:
    void RefreshCounts();
    engine::Subscriptions subscriptions_;

    void ShowElementsHiddenWhenReady(bool shown);
    void DestroyStarUpReadyIcon();

    Card_Player_SO* playerCard_ = nullptr;
    engine::Handle<engine::GameObject> starUpReadyIcon_;

private:
    void OnCardsFromLoot(Card_Player_SO* card);
    void OnPickedForCompare(Card_Player_SO* card);
};
