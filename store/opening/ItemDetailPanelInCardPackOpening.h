#pragma once

#include "core/data/GameEnums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "store/opening/CardsListView_Base.h"
#include "ui/shell/Panel_Base.h"

#include <vector>

class Card_Base_SO;
class Pack_SO_Base;
class ReferenceManager;

// The pack's name over the summary.
class PackNameUIForCardPackOpening : public engine::Component {
public:
    engine::Handle<engine::Text> packNameText;
};

// The cards just won: players first with the copies each opening gave, then boosters, gold, cash.
// Listing a card clears its count of copies won.
class CardsListView_PackOpening : public CardsListView_Base {
protected:
    void ListAllCards(const std::any& source) override; // a std::vector<Card_Base_SO*>
    void InstantiatePlayerCards() override;
    void InstantiateBoosterCards() override;
};

// The summary's body: the pack's name in its rarity's colours, the card list and the backgrounds.
class ItemDetailUIinPackOpening : public engine::Component {
public:
    engine::Handle<PackNameUIForCardPackOpening> packNameUI;
    std::vector<engine::Handle<engine::Image>> backGroundImages;
    engine::Handle<CardsListView_PackOpening> cardsListView;
    engine::Handle<engine::Text> earnedCardsText;

    void Init(const std::vector<Card_Base_SO*>& loot, ReferenceManager& referenceManager, const Pack_SO_Base& pack);
    void SetPackName(const Pack_SO_Base& pack);
    void SetBackgroundColorBeforeOpen(Rarity rarity);
    void ClearCardsListView();
};

// The end of a pack opening: every card won, and the claim that closes the opening and saves.
class ItemDetailPanelInCardPackOpening : public Panel_Base {
public:
    engine::Handle<engine::GameObject> contentTransform;
    engine::Handle<ItemDetailUIinPackOpening> itemDetailUI;
    engine::Handle<engine::Button> claimButton;
    ReferenceManager* referenceManager = nullptr;
    std::vector<Card_Base_SO*> loot;
    Pack_SO_Base* pack = nullptr;

    void Init(ReferenceManager& references);
    void OpenDetailPanel(const std::vector<Card_Base_SO*>& cards, Pack_SO_Base* openedPack);
    void OpenPanel() override;
    // The claim.
    void ClosePanel() override;
    void ShowPanel() override;
    void HidePanel() override;
    void SetBackgroundColorBeforeOpen(Rarity rarity);

    // An interstitial follows a claim unless the remote flag is off or the pack is the one the
    // player has just watched an ad for (the daily ads pack).
    bool ShowsInterstitialAfterClaim() const;
};
