/*
 * Fills booster card widgets through whichever visual setter the item carries, and does nothing
 * when the setter is missing or the card is not a consumable. The inventory variant runs the
 * common drawing first, then adds backgrounds and timers, remembers the card and listens for
 * booster starts. Its Tick only passes time on to the setter.
 */
#include "ui/cards/widgets/BoosterCardWithImageController.h"

#include "core/data/Card_Booster_SO.h"
#include "core/events/EventManager.h"
#include "ui/cards/setters/BoosterCardInInventoryVisualSetter.h"

BoosterCardWithImageVisualSetter* BoosterCardWithImageController::Setter() const {
    return SetterAs<BoosterCardWithImageVisualSetter>();
}

void BoosterCardWithImageController::SetVisual(Card_Base_SO& card) {
    BoosterCardWithImageVisualSetter* setter = Setter();
    if (!setter || card.type() != CardType::ConsumableCard) return;
    setter->SetBasicCardProperties(card);
    setter->SetExistingCard(card.CardCount().Value());
    setter->ShowAbility();
}

BoosterCardInInventoryVisualSetter* BoosterCardInInventoryController::Setter() const {
    return SetterAs<BoosterCardInInventoryVisualSetter>();
}

void BoosterCardInInventoryController::SetVisual(Card_Base_SO& card) {
    BoosterCardInInventoryVisualSetter* setter = Setter();
    if (!setter || card.type() != CardType::ConsumableCard) return;
    // The type check above is what permits this static cast. The pointer is not owned, and the
    // card must outlive its use here.
    card_ = static_cast<Card_Booster_SO*>(&card);
    BoosterCardWithImageController::SetVisual(card);
    setter->SetOtherBackgrounds();
    setter->UpdateBoosterTimers(*card_);
    // A pooled item is shown again and again: one subscription at most.
    subscriptions_.Clear();
    subscriptions_.Add(EventManager::OnBoosterStarted, this, &BoosterCardInInventoryController::OnBoosterStarted);
}

void BoosterCardInInventoryController::Tick(float deltaTime) {
    if (BoosterCardInInventoryVisualSetter* setter = Setter()) setter->Tick(deltaTime);
}

// SetVisual has to run again after a disable before booster starts are heard.
void BoosterCardInInventoryController::OnDisable() { subscriptions_.Clear(); }

void BoosterCardInInventoryController::OnBoosterStarted(Card_Booster_SO* booster) {
    // The event comes for any booster, so others are filtered out; a zero step refreshes the
    // countdown without advancing time.
    if (booster && booster == card_) Tick(0);
}
