#pragma once

#include "ui/cards/setters/BoosterCardWithImageVisualSetter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RawImage.h"

// The large booster card of the booster detail and pack-opening views: the booster's 3D view, the
// bonus badge and the count of cards the last opening added, all in the owned or the locked look.
class LargeBoosterCardWithImageVisualSetter : public BoosterCardWithImageVisualSetter {
public:
    engine::Handle<engine::GameObject> newCardCountBG; // optional
    engine::Handle<engine::Text> newCardsText3D;
    std::unique_ptr<SpriteSetterAdapter> bonusBG;
    engine::Handle<engine::RawImage> boosterRenderTextureView; // the model's view

    void SetBasicCardProperties(Card_Base_SO& card) override;
    void SetCardSprite(Card_Base_SO& card) override;
    void SetBackground(Card_Base_SO& card) override;
    virtual void SetBonusBackground();

private:
    bool Owned() const;
};
