/*
 * Turns a source of cards into pooled widgets under one content node. Init lets the subclass list
 * the cards, sorts them by rarity and then places them kind by kind, so the order on screen is by
 * kind first and by rarity within it. The placement passes all read AllPossibleCardsList, and
 * placed_ remembers the pool of each item so that ClearContent can give it back.
 */
#include "store/opening/CardsListView_Base.h"

#include "core/data/Card_Base_SO.h"
#include "engine/core/GameObject.h"
#include "ui/cards/widgets/CardInStoreDetailControllers.h"
#include "ui/cards/widgets/CurrencyCardWithImageController.h"
#include "ui/shell/LayoutHelperManager.h"

#include <algorithm>
#include <stdexcept>

void CardsListView_Base::EnsurePools() {
    // The player pool stands for all three, which are made together on first use. A missing
    // content node throws before any of them exists.
    if (playerPool_) return;
    engine::GameObject* content = contentTransform.Get();
    if (!content) throw std::logic_error("a card list needs its content node");
    playerPool_ = std::make_unique<UiObjectPool>(*content, PlayerCardInStoreDetailTemplate);
    boosterPool_ = std::make_unique<UiObjectPool>(*content, BoosterCardInStoreDetailTemplate);
    currencyPool_ = std::make_unique<UiObjectPool>(*content, CurrencyCardInStoreDetailTemplate);
}

void CardsListView_Base::Init(const std::any& source) {
    EnsurePools();
    ListAllCards(source);
    SortCards();
    InstantiateAllCards();
}

void CardsListView_Base::AddItemToList(Card_Base_SO* card, bool isFeatured, bool isGuarantee, int cardCount) {
    // A repeated card is dropped, so the flags and count of its first entry stand. A player and a
    // booster sharing an id are both kept.
    if (!card || !UniqueSet.insert({card->type(), card->Id()}).second) return;
    AllPossibleCardsList.emplace_back(card, isFeatured, isGuarantee, cardCount);
}

void CardsListView_Base::FillAllPossibleCardsList(const std::vector<Card_Base_SO*>& cards) {
    for (Card_Base_SO* card : cards) AddItemToList(card, false, false, 0);
}

void CardsListView_Base::SortCards() {
    std::sort(AllPossibleCardsList.begin(), AllPossibleCardsList.end(), [](const StoreCard& a, const StoreCard& b) {
        return static_cast<int>(a.Card->GetRarity()) > static_cast<int>(b.Card->GetRarity());
    });
}

int CardsListView_Base::BestRarityInAllCards() const {
    // Reads the front entry, so it is the best rarity only after SortCards has run.
    return AllPossibleCardsList.empty() ? 0 : static_cast<int>(AllPossibleCardsList.front().Card->GetRarity());
}

void CardsListView_Base::InstantiateAllCards() {
    if (layoutHelperManager) layoutHelperManager->SetLayoutGroupsActive(true);
    // Only the lists are emptied here. Widgets placed earlier stay under the content until
    // ClearContent, which therefore comes before a rebuild.
    allCardWidgets.clear();
    playerCards.clear();
    boosterCards.clear();
    InstantiatePlayerCards();
    InstantiateBoosterCards();
    InstantiateCurrencies();
    if (layoutHelperManager) layoutHelperManager->SetLayoutGroupsActive(false);
}

void CardsListView_Base::InstantiatePlayerCards() {
    for (const StoreCard& entry : AllPossibleCardsList)
        if (entry.Card->type() == CardType::PlayerCard) playerCards.push_back(entry);
    for (const StoreCard& entry : playerCards)
        if (auto* widget = Place<PlayerCardInStoreDetailController>(PlayerPool()))
            widget->SetVisual(*entry.Card, entry.CardCount, entry.IsFeatured, false);
}

void CardsListView_Base::InstantiateBoosterCards() {
    for (const StoreCard& entry : AllPossibleCardsList)
        if (entry.Card->type() == CardType::ConsumableCard) boosterCards.push_back(entry);
    for (const StoreCard& entry : boosterCards)
        if (auto* widget = Place<BoosterCardInStoreDetailController>(BoosterPool())) widget->SetVisual(*entry.Card, 0);
}

void CardsListView_Base::InstantiateCurrencies() {
    // Each placed widget becomes the last sibling, so looping over the kinds outside puts all gold
    // ahead of all cash.
    for (const CardType kind : {CardType::GoldCard, CardType::CashCard})
        for (const StoreCard& entry : AllPossibleCardsList)
            if (entry.Card->type() == kind)
                if (auto* widget = Place<CurrencyCardWithImageController>(CurrencyPool()))
                    widget->SetVisual(*entry.Card, kind == CardType::CashCard);
}

void CardsListView_Base::ClearContent() {
    // Widgets are reset before their objects go back to the pools, and handles whose target is
    // gone are skipped. AllPossibleCardsList and UniqueSet are left untouched.
    for (auto& widget : allCardWidgets)
        if (widget) widget->InitOnDisable();
    for (auto& [pool, item] : placed_)
        if (item) pool->Despawn(*item.Get());
    placed_.clear();
    allCardWidgets.clear();
    if (scrollRect) scrollRect->SetNormalizedPosition({0, 1});
}
