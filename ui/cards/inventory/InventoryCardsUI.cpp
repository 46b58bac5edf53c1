/*
 * Fills the inventory's card list from two object pools and empties it again. Both Show methods
 * run Clear and then CreateItems, which spawns an item for each card and binds the widget and
 * button to it. Booster widgets are also listed apart, so that Tick can refresh their countdowns.
 * The slot has to be set before player cards are shown, because their buttons receive it as they
 * are made.
 */
#include "ui/cards/inventory/InventoryCardsUI.h"

#include "core/data/AllBoosterCards_SO.h"
#include "core/data/AllPlayerCards_SO.h"
#include "core/data/Card_Booster_SO.h"
#include "core/data/Card_Player_SO.h"
#include "engine/core/GameObject.h"
#include "ui/cards/inventory/InventoryCardButtons.h"
#include "ui/cards/widgets/BoosterCardWithImageController.h"
#include "ui/cards/widgets/PlayerCardWithImageController.h"
#include "ui/shell/LayoutHelperManager.h"

#include <stdexcept>

namespace {

// Runs in the constructor's initialiser list, so a missing parent throws before either pool is
// built.
engine::GameObject& ParentOf(const InventoryCardsUI::References& references) {
    if (!references.cardsParent) throw std::invalid_argument("the inventory's card list needs its parent");
    return *references.cardsParent;
}

} // namespace

InventoryCardsUI::InventoryCardsUI(const References& references)
    : cardsParent(references.cardsParent),
      scrollRect(references.scrollRect),
      layoutHelperManager(references.layoutHelperManager),
      playerPool_(ParentOf(references), references.playerCard),
      boosterPool_(ParentOf(references), references.boosterCard) {}

void InventoryCardsUI::ShowPlayerCards(const std::vector<Card_Player_SO*>* cards) {
    Clear();
    // A null pointer means the whole catalogue, but an empty vector shows no cards, which is what
    // a filter without matches needs.
    CreateItems(cards ? *cards : AllPlayerCards_SO::Instance().PlayerCards(), [this](Card_Player_SO& card) {
        engine::GameObject& item = playerPool_.Spawn();
        if (auto* widget = item.GetComponent<PlayerCardInInventoryController>()) widget->SetVisual(card);
        if (auto* button = item.GetComponent<InventoryCardButton_Player>()) button->Init(card, slot);
        // Entry i here must name the pool of item i in currentShownCards, since Clear pairs them
        // by index. Each spawned item therefore adds exactly one entry to both.
        shownFrom_.push_back(&playerPool_);
        return &item;
    });
}

void InventoryCardsUI::ShowConsumableCards(const std::vector<Card_Booster_SO*>* cards) {
    Clear();
    CreateItems(cards ? *cards : AllBoosterCards_SO::Instance().BoosterCards(), [this](Card_Booster_SO& card) {
        engine::GameObject& item = boosterPool_.Spawn();
        if (auto* widget = item.GetComponent<BoosterCardInInventoryController>()) {
            widget->SetVisual(card);
            currentShownBoosterCards.push_back(widget);
        }
        if (auto* button = item.GetComponent<InventoryCardButton_Booster>()) button->Init(card);
        shownFrom_.push_back(&boosterPool_);
        return &item;
    });
}

void InventoryCardsUI::ShowInventory(CardType type) {
    if (type == CardType::PlayerCard)
        ShowPlayerCards(nullptr);
    else
        ShowConsumableCards(nullptr);
}

template <typename Card, typename Spawn>
void InventoryCardsUI::CreateItems(const std::vector<Card*>& cards, Spawn spawn) {
    // The grid lays out only while items are made: a screen of cards is not laid out every frame.
    if (LayoutHelperManager* layout = layoutHelperManager.Get()) layout->SetLayoutGroupsActive(true);
    // Null cards are skipped without leaving a gap, so this size is an upper bound.
    currentShownCards.reserve(cards.size());
    for (Card* card : cards)
        if (card) currentShownCards.push_back(spawn(*card));
    if (LayoutHelperManager* layout = layoutHelperManager.Get()) layout->SetLayoutGroupsActive(false);
}

void InventoryCardsUI::Clear() {
    // Items go back before the vectors are emptied, as those hold the record of which pool each
    // came from.
    for (std::size_t i = 0; i < currentShownCards.size(); ++i) shownFrom_[i]->Despawn(*currentShownCards[i]);
    currentShownCards.clear();
    currentShownBoosterCards.clear();
    shownFrom_.clear();
    if (engine::ScrollRect* scroll = scrollRect.Get()) scroll->SetNormalizedPosition({0, 1});
}

void InventoryCardsUI::Tick(float deltaTime) {
    // Widgets receive the whole time since their last refresh, not one frame's. With frames of 0.3
    // s the sum reaches 1.2 on the fourth, the widgets get 1.2, and counting restarts at 0.
    updateTime += deltaTime;
    if (updateTime <= kBoosterRefreshSeconds) return;
    for (BoosterCardInInventoryController* widget : currentShownBoosterCards) widget->Tick(updateTime);
    updateTime = 0;
}

void InventoryCardsUI::CloseInventory() {
    Clear();
    // Without this, the next opening would still bind its player cards to the old slot.
    slot = nullptr;
}
