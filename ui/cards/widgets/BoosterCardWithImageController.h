#pragma once

#include "ui/cards/widgets/CardWithImageController.h"

#include "engine/core/Subscriptions.h"

class BoosterCardWithImageVisualSetter;
class BoosterCardInInventoryVisualSetter;
class Card_Booster_SO;

// A booster card anywhere: the basic properties, the owned count and the ability text.
class BoosterCardWithImageController : public CardWithImageController {
public:
    void SetVisual(Card_Base_SO& card) override;
    BoosterCardWithImageVisualSetter* Setter() const;
};

// A booster card of the inventory grid with its countdown; it switches to the running countdown
// as soon as its own booster starts.
class BoosterCardInInventoryController : public BoosterCardWithImageController {
public:
    void SetVisual(Card_Base_SO& card) override;
    void Tick(float deltaTime);
    BoosterCardInInventoryVisualSetter* Setter() const;

    void OnDisable() override;

private:
    void OnBoosterStarted(Card_Booster_SO* booster);

    Card_Booster_SO* card_ = nullptr;
    engine::Subscriptions subscriptions_;
};
