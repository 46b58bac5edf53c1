/*
 * Shows and hides the panel beside the large 3D card for each kind of card a pack can yield. The
 * three panels follow one path: Init stores the reference manager, OpenPanel with a card remembers
 * that card and passes on to the parameterless OpenPanel, which fills the panel and switches the
 * large card on, and ClosePanel switches it off again. The large cards are reached through the
 * reference manager, so Init has to run before a panel can show one. The remembered card is kept
 * after closing, so a parameterless OpenPanel shows the last one again.
 */
#include "store/opening/PackOpeningDetailPanels.h"

#include "core/bootstrap/ReferenceManager.h"
#include "core/data/Card_Booster_SO.h"
#include "core/data/Card_Currency_SO.h"
#include "core/data/Card_Player_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "core/text/CurrencyStringConverter.h"
#include "engine/core/GameObject.h"
#include "ui/cards/details/BoosterDetailPanelControllers.h"
#include "ui/cards/players/PlayerDetailPanelController.h"
#include "ui/cards/widgets/CardWithImageController3D.h"

void PlayerDetailsPanelInPackOpening::Init(ReferenceManager& references) {
    // The first manager stays: a repeated Init changes nothing.
    if (!referenceManager) referenceManager = &references;
}

void PlayerDetailsPanelInPackOpening::OpenPanel(Card_Player_SO& card) {
    // Stored before the parameterless overload runs, because that one reads the card from this
    // field. Only the pointer is kept, so the card must outlive its use here.
    player = &card;
    OpenPanel();
}

void PlayerDetailsPanelInPackOpening::OpenPanel() {
    // With no card or no manager the panel still opens through the base class, but its details and
    // the large card are left untouched.
    if (player && referenceManager) {
        if (PlayerDetailPanelController* body = playerDetailPanelController.Get()) body->Init(*referenceManager, *player, true);
        PlayerCardWithImageController3D& large = referenceManager->Large3DPlayerCard();
        large.SetVisual(*player, Card3DPanels::PlayerCardOpening);
        large.gameObject().SetActive(true);
    }
    Panel_Base::OpenPanel();
}

void PlayerDetailsPanelInPackOpening::ClosePanel() {
    if (PlayerDetailPanelController* body = playerDetailPanelController.Get()) body->InitOnDisable();
    if (referenceManager) referenceManager->Large3DPlayerCard().gameObject().SetActive(false);
    Panel_Base::ClosePanel();
}

void PlayerDetailsPanelInPackOpening::InstantiateRenderRexture() {
    if (!player) return;
    EventManager::EnablePlayerRenderTexture(player->RenderTextureTemplate(), RenderTextureCameraState::HalfBody,
                                            PlayerRenderTextureAnimationType::Normal, true);
}

void BoosterDetailsPanelInPackOpening::Init(ReferenceManager& references) {
    if (!referenceManager) referenceManager = &references;
}

void BoosterDetailsPanelInPackOpening::OpenPanel(Card_Booster_SO& card) {
    booster = &card;
    OpenPanel();
}

void BoosterDetailsPanelInPackOpening::OpenPanel() {
    if (booster && referenceManager) {
        if (auto* body = boosterDetailPanelController.Get()) body->Init(*referenceManager, *booster);
        BoosterCardWithImageController3D& large = referenceManager->Large3DBoosterCard();
        large.SetVisual(*booster, Card3DPanels::BoosterCardOpening);
        large.gameObject().SetActive(true);
    }
    Panel_Base::OpenPanel();
}

void BoosterDetailsPanelInPackOpening::ClosePanel() {
    EventManager::DisableBoosterRenderTexture();
    if (auto* body = boosterDetailPanelController.Get()) body->Disable();
    if (referenceManager) referenceManager->Large3DBoosterCard().gameObject().SetActive(false);
    Panel_Base::ClosePanel();
}

void BoosterDetailsPanelInPackOpening::InstantiateRenderRexture() {
    if (booster) EventManager::EnableBoosterRenderTexture(booster->RenderTextureTemplate(), RenderTextureCameraState::HalfBody);
}

void CurrencyDetailsPanelInPackOpening::Init(ReferenceManager& references) {
    if (!referenceManager) referenceManager = &references;
}

std::string CurrencyDetailsPanelInPackOpening::AmountText(const Card_Currency_SO& card) {
    // Any type other than CashCard gets the gold icon.
    const char* icon = card.type() == CardType::CashCard ? "<sprite=1>" : "<sprite=0>";
    return std::string(icon) + " " + CurrencyStringConverter::ToCurrencyString(card.CashAmount());
}

void CurrencyDetailsPanelInPackOpening::OpenPanel(Card_Currency_SO& card) {
    currency = &card;
    OpenPanel();
}

void CurrencyDetailsPanelInPackOpening::OpenPanel() {
    if (currency && referenceManager) {
        CurrencyCardWithImageController3D& large = referenceManager->Large3DCurrencyCard();
        large.SetVisual(*currency, Card3DPanels::CurrencyCardOpening);
        large.gameObject().SetActive(true);
    }
    // Tested apart from the manager, since the background and the amount need only the card and
    // appear even when the large card cannot.
    if (currency) {
        // The currency card's own rarity, not the pack's.
        UIEventManager::ShowScrollingBackground(currency->GetRarity(), ScrollingBackgroundType::Player);
        if (currencyAmountText) currencyAmountText->SetText(AmountText(*currency));
    }
    Panel_Base::OpenPanel();
}

void CurrencyDetailsPanelInPackOpening::ClosePanel() {
    // The two events below go out whether or not a card was set; only the large card depends on
    // the manager.
    if (referenceManager) referenceManager->Large3DCurrencyCard().gameObject().SetActive(false);
    EventManager::DisableCurrencyRenderTexture();
    UIEventManager::CloseScrollingBackground();
    Panel_Base::ClosePanel();
}

void CurrencyDetailsPanelInPackOpening::InstantiateRenderRexture() {
    // Hands over the card itself, where the player and booster panels pass a template taken from
    // their card.
    if (currency) EventManager::EnableCurrencyRenderTexture(currency, RenderTextureCameraState::Currency);
}
