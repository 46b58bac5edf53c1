#pragma once

#include "ui/cards/setters/BoosterCardWithImageVisualSetter.h"
#include "ui/cards/setters/PlayerCardLockableWithImageVisualSetter.h"

#include "engine/anim/Animator.h"

class CardCountToGiveUI;
class FeaturedUI;

// A player card listed in a store item's detail or in a pack opening's summary: the copies it
// gives, the featured ribbon, and a lock that breaks open for a player this opening unlocked.
class PlayerCardInStoreDetailVisualSetter : public PlayerCardLockableWithImageVisualSetter {
public:
    engine::Handle<CardCountToGiveUI> cardCountToGiveUI;
    engine::Handle<FeaturedUI> featuredUI;
    engine::Handle<engine::anim::Animator> animator; // optional: the lock's break-open
    engine::Handle<engine::Image> playerTextureImage;

    void SetLockStatus() override;
    void SetCardSprite(Card_Base_SO& card) override;
    void InitOnDisable() override;

    void CardCountToGive(int count);
    void IsFeatured(bool isFeatured);
    void SetLockIcon(bool useLocked);
};

// A booster card listed in a store item's detail or a pack opening's summary, with its copies.
class BoosterCardInStoreDetailVisualSetter : public BoosterCardWithImageVisualSetter {
public:
    engine::Handle<CardCountToGiveUI> cardCountToGiveUI;
};
