#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "ui/shell/Panel_Base.h"

class BoosterDetailPanelInPackOpeningController;
class Card_Booster_SO;
class Card_Currency_SO;
class Card_Player_SO;
class PlayerDetailPanelController;
class ReferenceManager;

// The panels beside the large card of a pack opening, one per card kind; the opening panel opens
// and closes them as its cards come and go (they are not queued).

// A player won: the player's details, with the large player card at its pack-opening place.
class PlayerDetailsPanelInPackOpening : public Panel_Base {
public:
    engine::Handle<PlayerDetailPanelController> playerDetailPanelController;
    Card_Player_SO* player = nullptr;
    ReferenceManager* referenceManager = nullptr;

    void Init(ReferenceManager& references);
    void OnDisable() override {}
    using Panel_Base::OpenPanel;
    void OpenPanel(Card_Player_SO& card);
    void OpenPanel() override;
    void ClosePanel() override;
    void InstantiateRenderRexture();
};

// A booster won: its type and description, with the large booster card.
class BoosterDetailsPanelInPackOpening : public Panel_Base {
public:
    engine::Handle<BoosterDetailPanelInPackOpeningController> boosterDetailPanelController;
    Card_Booster_SO* booster = nullptr;
    ReferenceManager* referenceManager = nullptr;

    void Init(ReferenceManager& references);
    using Panel_Base::OpenPanel;
    void OpenPanel(Card_Booster_SO& card);
    void OpenPanel() override;
    void ClosePanel() override;
    void OnAndroidBackButtonClicked() override { ClosePanel(); }
    void InstantiateRenderRexture();
};

// Cash or gold won: the amount behind the currency's icon, with the large currency card.
class CurrencyDetailsPanelInPackOpening : public Panel_Base {
public:
    engine::Handle<engine::Text> currencyAmountText;
    Card_Currency_SO* currency = nullptr;
    ReferenceManager* referenceManager = nullptr;

    void Init(ReferenceManager& references);
    using Panel_Base::OpenPanel;
    void OpenPanel(Card_Currency_SO& card);
    void OpenPanel() override;
    void ClosePanel() override;
    void OnAndroidBackButtonClicked() override {}
    void InstantiateRenderRexture();

    // "<sprite=1> 12.4 K" for cash, "<sprite=0> 350" for gold.
    static std::string AmountText(const Card_Currency_SO& card);
};
