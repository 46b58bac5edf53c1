#pragma once

#include "core/data/CardEnums.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/ScrollRect.h"
#include "ui/cards/widgets/CardWithImageController.h"
#include "ui/shell/hud/UiObjectPool.h"

#include <any>
#include <memory>
#include <set>
#include <vector>

class Card_Base_SO;
class LayoutHelperManager;

// A scrolling list of small cards built from a source (a pack's possible cards, a pack opening's
// loot): players first, then boosters, then gold, then cash, each card once, best rarities first
// within the list. The kinds say how a source fills the list.
class CardsListView_Base : public engine::Component {
public:
    struct StoreCard {
        StoreCard(Card_Base_SO* card, bool isFeatured, bool isGuarantee, int cardCount)
            : Card(card), IsFeatured(isFeatured), IsGuarantee(isGuarantee), CardCount(cardCount) {}
        Card_Base_SO* Card = nullptr;
        bool IsFeatured = false;
        bool IsGuarantee = false;
        int CardCount = 0;
    };

    engine::Handle<engine::ScrollRect> scrollRect;
    engine::Handle<engine::GameObject> contentTransform;
    UiObjectPool::Template PlayerCardInStoreDetailTemplate, BoosterCardInStoreDetailTemplate,
        CurrencyCardInStoreDetailTemplate;
    engine::Handle<LayoutHelperManager> layoutHelperManager; // optional

    std::vector<StoreCard> AllPossibleCardsList;
    // Cards already listed, by kind and id: ids are unique only within a kind's catalogue.
    std::set<std::pair<CardType, int>> UniqueSet;
    std::vector<StoreCard> playerCards, boosterCards;
    std::vector<engine::Handle<CardWithImageController>> allCardWidgets;

    // Builds the list for a source of the kind's own type (held by the any).
    virtual void Init(const std::any& source);
    // Returns every placed card to its pool and scrolls back to the top.
    void ClearContent();
    // The rarity of the first card of the sorted list; COMMON for an empty list.
    int BestRarityInAllCards() const;

    void AddItemToList(Card_Base_SO* card, bool isFeatured, bool isGuarantee, int cardCount);
    void FillAllPossibleCardsList(const std::vector<Card_Base_SO*>& cards);
    // Highest rarity first; equal rarities in no defined order.
    void SortCards();
    void InstantiateAllCards();
    void InstantiateCurrencies();

protected:
    virtual void InstantiatePlayerCards();
    virtual void InstantiateBoosterCards();
    virtual void ListAllCards(const std::any& source) = 0;

    // A widget of a pool under the content, after the ones placed before it.
    template <typename Widget>
    Widget* Place(UiObjectPool& pool);
    UiObjectPool& PlayerPool() { return *playerPool_; }
    UiObjectPool& BoosterPool() { return *boosterPool_; }
    UiObjectPool& CurrencyPool() { return *currencyPool_; }

private:
    void EnsurePools();

    std::unique_ptr<UiObjectPool> playerPool_, boosterPool_, currencyPool_;
    std::vector<std::pair<UiObjectPool*, engine::Handle<engine::GameObject>>> placed_;
};

template <typename Widget>
Widget* CardsListView_Base::Place(UiObjectPool& pool) {
    engine::GameObject& item = pool.Spawn();
    item.SetAsLastSibling();
    placed_.emplace_back(&pool, &item);
    auto* widget = item.GetComponent<Widget>();
    if (widget) allCardWidgets.emplace_back(widget);
    return widget;
}
