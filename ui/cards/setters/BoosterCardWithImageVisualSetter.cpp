/*
 * Adds the rarity name, type icon, count and ability text to the base card drawing, and refreshes
 * the count on a loot event. SetBasicCardProperties stores the card, and Booster() reads it back
 * for the icon, the ability text and the event handler, which do nothing while no booster is set.
 */
#include "ui/cards/setters/BoosterCardWithImageVisualSetter.h"

#include "core/data/Card_Booster_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/events/EventManager.h"
#include "ui/cards/widgets/RarityLabels.h"

#include <string>

void BoosterCardWithImageVisualSetter::SetBasicCardProperties(Card_Base_SO& card) {
    // Stored before the base call, since derived setters read card_ in the steps that call runs.
    card_ = &card;
    if (rarityText) {
        rarityText->SetText(TranslatedRarityName(card.GetRarity()));
        rarityText->color = RarityLook(card).cardTextColor;
    }
    if (iconImage && Booster()) {
        iconImage->SetSprite(GameContstansHolder_SO::Instance().BoosterTypeIcons()[Booster()->GetBoosterType()]);
    }
    CardWithImageVisualSetter_Base::SetBasicCardProperties(card);
}

void BoosterCardWithImageVisualSetter::SetCardName(Card_Base_SO& card) {
    if (!nameText) return;
    ShowTranslatedName(*nameText.Get(), card);
    nameText->color = RarityLook(card).cardTextColor;
}

void BoosterCardWithImageVisualSetter::ShowTranslatedName(engine::Text& text, const Card_Base_SO& card) {
    if (card.nameLocalizationKey.empty()) text.SetText(card.CardName());
    else text.SetTerm(card.nameLocalizationKey);
}

void BoosterCardWithImageVisualSetter::SetExistingCard(int currentCardCount) {
    if (existingCardsText) existingCardsText->SetText("<sprite=6> " + std::to_string(currentCardCount));
}

void BoosterCardWithImageVisualSetter::ShowAbility() {
    if (abilityText && Booster()) abilityText->SetText(Booster()->LocalizedDescription());
}

Card_Booster_SO* BoosterCardWithImageVisualSetter::Booster() const {
    // The type test is what makes the unchecked cast valid; a missing card or another kind gives
    // nullptr.
    return card_ && card_->type() == CardType::ConsumableCard ? static_cast<Card_Booster_SO*>(card_) : nullptr;
}

void BoosterCardWithImageVisualSetter::OnEnable() {
    subscriptions_.Add(EventManager::OnIncreaseBoosterCardAmountByLoot, this, &BoosterCardWithImageVisualSetter::OnCardsFromLoot);
}

void BoosterCardWithImageVisualSetter::OnDisable() { subscriptions_.Clear(); }

void BoosterCardWithImageVisualSetter::OnCardsFromLoot(Card_Booster_SO* booster) {
    // The event may name another booster, so the pointers are compared. The null test matters too:
    // with no booster set, a null argument would match and then be dereferenced.
    if (booster && Booster() == booster) SetExistingCard(booster->CardCount().Value());
}
