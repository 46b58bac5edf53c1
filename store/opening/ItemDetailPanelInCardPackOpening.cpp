/*
 * Fills the closing summary of a pack opening and carries out its claim. OpenDetailPanel stores
 * the loot and the pack, OpenPanel hands both to the body, and the body passes the loot to the
 * card list inside a std::any. Listing and claiming both zero counts of new copies, so whatever
 * shows such a count has to read it earlier. Init must run before opening, because the body is not
 * filled while referenceManager is null.
 */
#include "store/opening/ItemDetailPanelInCardPackOpening.h"

#include "core/bootstrap/ReferenceManager.h"
#include "core/data/Card_Base_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/RemoteConfigValuesHolder_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "core/save/SaveManager.h"
#include "store/PackManager.h"
#include "store/packs/Pack_Random_SO.h"
#include "store/packs/Pack_SO_Base.h"
#include "ui/cards/widgets/CardInStoreDetailControllers.h"

// The pointer form of any_cast yields null when the source holds another type, so a wrong source
// leaves both containers empty and throws nothing.
void CardsListView_PackOpening::ListAllCards(const std::any& source) {
    AllPossibleCardsList.clear();
    UniqueSet.clear();
    if (const auto* cards = std::any_cast<std::vector<Card_Base_SO*>>(&source)) FillAllPossibleCardsList(*cards);
}

void CardsListView_PackOpening::InstantiatePlayerCards() {
    for (const StoreCard& entry : AllPossibleCardsList)
        if (entry.Card->type() == CardType::PlayerCard) playerCards.push_back(entry);
    for (const StoreCard& entry : playerCards) {
        if (auto* widget = Place<PlayerCardInStoreDetailController>(PlayerPool()))
            widget->SetVisual(*entry.Card, entry.Card->NewCardCountAtLastOpen(), false, true);
        // Zeroed after the widget has been given the count, since the other order would hand it 0.
        // It also happens when Place returned no widget.
        entry.Card->NewCardCountAtLastOpen(0);
    }
}

void CardsListView_PackOpening::InstantiateBoosterCards() {
    for (const StoreCard& entry : AllPossibleCardsList)
        if (entry.Card->type() == CardType::ConsumableCard) boosterCards.push_back(entry);
    for (const StoreCard& entry : boosterCards) {
        if (auto* widget = Place<BoosterCardInStoreDetailController>(BoosterPool()))
            widget->SetVisual(*entry.Card, entry.Card->NewCardCountAtLastOpen());
        entry.Card->NewCardCountAtLastOpen(0);
    }
}

// The rarity's look colours the name and the caption here. The background goes through
// SetBackgroundColorBeforeOpen, which looks the colour up itself and so can also be called before
// there is any loot.
void ItemDetailUIinPackOpening::Init(const std::vector<Card_Base_SO*>& loot, ReferenceManager&, const Pack_SO_Base& pack) {
    const auto& look = GameContstansHolder_SO::Instance().RarityPlayerUiElementsDict()[pack.PackRarity()];
    SetPackName(pack);
    if (PackNameUIForCardPackOpening* name = packNameUI.Get(); name && name->packNameText)
        name->packNameText->color = look.storeItemDetailTextColor;
    if (CardsListView_PackOpening* list = cardsListView.Get()) list->Init(std::any(loot));
    SetBackgroundColorBeforeOpen(pack.PackRarity());
    if (earnedCardsText) earnedCardsText->color = look.storeItemDetailTextColor;
}

void ItemDetailUIinPackOpening::SetPackName(const Pack_SO_Base& pack) {
    if (PackNameUIForCardPackOpening* name = packNameUI.Get(); name && name->packNameText)
        name->packNameText->SetText(pack.PackLocalizedName());
}

void ItemDetailUIinPackOpening::SetBackgroundColorBeforeOpen(Rarity rarity) {
    const engine::Color color = GameContstansHolder_SO::Instance().RarityPlayerUiElementsDict()[rarity].backGroundColor;
    for (auto& image : backGroundImages)
        if (image) image->color = color;
}

void ItemDetailUIinPackOpening::ClearCardsListView() {
    if (CardsListView_PackOpening* list = cardsListView.Get()) list->ClearContent();
}

void ItemDetailPanelInCardPackOpening::Init(ReferenceManager& references) {
    referenceManager = &references;
    if (claimButton) {
        // Dropping the old listeners first keeps a repeated Init from stacking a second claim on
        // the button.
        claimButton->onClick.RemoveAllListeners();
        claimButton->onClick.AddListener([this] { ClosePanel(); });
    }
}

void ItemDetailPanelInCardPackOpening::OpenDetailPanel(const std::vector<Card_Base_SO*>& cards, Pack_SO_Base* openedPack) {
    // Loot and pack are set before OpenPanel, which reads them to fill the body.
    loot = cards;
    pack = openedPack;
    OpenPanel();
}

void ItemDetailPanelInCardPackOpening::OpenPanel() {
    // A missing body, pack or reference manager skips the filling and nothing else: the panel
    // still opens.
    if (ItemDetailUIinPackOpening* ui = itemDetailUI.Get(); ui && pack && referenceManager) ui->Init(loot, *referenceManager, *pack);
    Panel_Base::OpenPanel();
}

void ItemDetailPanelInCardPackOpening::ShowPanel() {
    if (pack) UIEventManager::ShowScrollingBackground(pack->PackRarity(), ScrollingBackgroundType::Player);
    Panel_Base::ShowPanel();
}

void ItemDetailPanelInCardPackOpening::HidePanel() {
    UIEventManager::CloseScrollingBackground();
    Panel_Base::HidePanel();
}

void ItemDetailPanelInCardPackOpening::SetBackgroundColorBeforeOpen(Rarity rarity) {
    if (ItemDetailUIinPackOpening* ui = itemDetailUI.Get()) ui->SetBackgroundColorBeforeOpen(rarity);
}

// No pack, no config or a flag that is off means no interstitial. Without a reference manager
// there is no rewarded pack to compare with, so the answer is then yes.
bool ItemDetailPanelInCardPackOpening::ShowsInterstitialAfterClaim() const {
    const RemoteConfigValuesHolder_SO* remote = GlobalVariablesHolder_SO::Instance().RemoteConfigValuesHolder();
    if (!pack || !remote || !remote->BoolValueWithRemoteConfigName("Interstitial_Pack_Open")) return false;
    // By the pack itself: its translated name changes with the language.
    return !referenceManager || pack != static_cast<const Pack_SO_Base*>(referenceManager->PackManager().rewardedPack);
}

void ItemDetailPanelInCardPackOpening::ClosePanel() {
    // A claim on a panel that is not open stops here, before the interstitial and the saves.
    if (!IsOpen) return;
    if (ShowsInterstitialAfterClaim()) EventManager::ShowInterstitialVideo(InterstitialType::PackOpen, true);
    if (ItemDetailUIinPackOpening* ui = itemDetailUI.Get()) ui->ClearCardsListView();
    // Zeroes the whole loot, whether or not the list reached a card, and does so before the saves
    // below. The entries of loot must not be null.
    for (Card_Base_SO* card : loot) card->NewCardCountAtLastOpen(0);
    Panel_Base::ClosePanel();
    UIEventManager::CloseCardPackOpenPanel();
    SaveManager::SavePlayerData(false);
    SaveManager::SaveBoosterData(false);
    SaveManager::SaveCurrencyData(true);
}
