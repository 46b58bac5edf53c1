/*
 * Shows a card on one of the large shared card objects. Each panel-aware SetVisual first checks
 * that the card and the wired setter are of its own kind, then moves the object to the panel's
 * place, then draws through the setter. The player version also picks the idle to play.
 */
#include "ui/cards/widgets/CardWithImageController3D.h"

#include "core/data/Card_Currency_SO.h"
#include "core/data/Card_Player_SO.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/cards/setters/CurrencyCardWithImageVisualSetter.h"
#include "ui/cards/setters/LargePlayerCardWithImageVisualSetter.h"

void PlaceCardAt(engine::GameObject& card, const Card3DPanelsAndPositionsDictionary_SO* places, Card3DPanels panel) {
    // A null table is treated like a panel with no entry: both give no place, and the card stays
    // put.
    const std::optional<engine::Vector3> place = places ? places->PositionOf(panel) : std::nullopt;
    if (!place) return;
    // The large cards stand on the screen: the place is the card's centre in the screen's reference units.
    if (auto* rect = card.GetComponent<engine::RectTransform>()) rect->anchoredPosition = {place->x, place->y};
}

LargePlayerCardWithImageVisualSetter* PlayerCardWithImageController3D::Setter() const {
    return SetterAs<LargePlayerCardWithImageVisualSetter>();
}

void PlayerCardWithImageController3D::SetVisual(Card_Base_SO& card, Card3DPanels card3DPanels) {
    auto* player = dynamic_cast<Card_Player_SO*>(&card);
    LargePlayerCardWithImageVisualSetter* setter = Setter();
    // Tested before anything is moved or drawn, so a card of another kind leaves the shared object
    // as its last borrower had it.
    if (!player || !setter) return;
    PlaceCardAt(gameObject(), card3DPanelsAndPositionsDictionarySO, card3DPanels);
    setter->SetCardProperties(*player, true);
    SetTrigger(card3DPanels == Card3DPanels::StarUp ? "CardStarUp_Idle" : "CardDetails_Idle");
    PlayerCardWithImageController::SetVisual(card);
}

void PlayerCardWithImageController3D::SetTrigger(std::string_view name) {
    if (engine::anim::Animator* playing = animator.Get()) playing->SetTrigger(name);
}

void BoosterCardWithImageController3D::SetVisual(Card_Base_SO& card, Card3DPanels card3DPanels) {
    // Goes by the card's type value instead of a cast; the drawing itself is left to the list
    // version's SetVisual.
    if (card.type() != CardType::ConsumableCard || !Setter()) return;
    PlaceCardAt(gameObject(), card3DPanelsAndPositionsDictionarySO, card3DPanels);
    BoosterCardWithImageController::SetVisual(card);
}

LargeCurrencyCardWithImageVisualSetter* CurrencyCardWithImageController3D::Setter() const {
    return SetterAs<LargeCurrencyCardWithImageVisualSetter>();
}

void CurrencyCardWithImageController3D::SetVisual(Card_Base_SO& card, Card3DPanels card3DPanels) {
    auto* currency = dynamic_cast<Card_Currency_SO*>(&card);
    LargeCurrencyCardWithImageVisualSetter* setter = Setter();
    if (!currency || !setter) return;
    // Placed only once both casts have succeeded.
    PlaceCardAt(gameObject(), card3DPanelsAndPositionsDictionarySO, card3DPanels);
    setter->SetBasicCardProperties(*currency);
}
