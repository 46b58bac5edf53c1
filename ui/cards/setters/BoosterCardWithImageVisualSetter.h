#pragma once

#include "ui/cards/setters/CardWithImageVisualSetter_Base.h"

#include "engine/core/Subscriptions.h"

class Card_Booster_SO;

// A booster card: adds the rarity name, the booster-type icon, the owned count and the ability text.
class BoosterCardWithImageVisualSetter : public CardWithImageVisualSetter_Base {
public:
    engine::Handle<engine::Text> existingCardsText; // optional
    engine::Handle<engine::Text> abilityText;       // optional
    engine::Handle<engine::Text> rarityText;        // optional
    std::unique_ptr<SpriteSetterAdapter> iconImage;

    void SetBasicCardProperties(Card_Base_SO& card) override;
    // The booster's name in the player's language, following a change of language; the data name
    // (card_Name) stays for the reports.
    void SetCardName(Card_Base_SO& card) override;
    static void ShowTranslatedName(engine::Text& text, const Card_Base_SO& card);
    // The card icon, a blank and the number.
    virtual void SetExistingCard(int currentCardCount);
    // The ability text: the booster's translated description.
    void ShowAbility();

    Card_Booster_SO* Booster() const;

    // While enabled, cards of this booster from loot redraw its count.
    void OnEnable() override;
    void OnDisable() override;

protected:
    Card_Base_SO* card_ = nullptr;

private:
    void OnCardsFromLoot(Card_Booster_SO* booster);
    engine::Subscriptions subscriptions_;
};
