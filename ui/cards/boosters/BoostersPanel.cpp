/*
 * Keeps a list of booster rows in step with the player's cards. Events caught in Init queue, close
 * or refresh the panel; Refresh destroys the old rows and has Build make new ones, and Tick passes
 * the elapsed time to the rows while the panel is open. Init must run before the first show, since
 * Build hands each row the stored reference manager.
 */
#include "ui/cards/boosters/BoostersPanel.h"

#include "core/data/AllBoosterCards_SO.h"
#include "core/data/Card_Booster_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "engine/core/Scene.h"
#include "ui/cards/boosters/BoosterContainerPanel.h"

#include <algorithm>
#include <string>

void BoostersPanel::Init(ReferenceManager& registry) {
    referenceManager = &registry;
    boosterContainerPanels.clear();
    // Dropping earlier subscriptions first keeps a repeated Init from handling each event twice.
    subscriptions_.Clear();
    subscriptions_.Add(UIEventManager::OnClickOpenBoosterPanel, this, [this](QueueType type) {
        if (!IsOpen && !IsOnQueue()) AddPanelToQueue(type);
    });
    subscriptions_.Add(UIEventManager::OnClickCloseBoosterPanel, this, [this] { ClosePanelEvent(); });
    subscriptions_.Add(EventManager::OnBoosterCooldownEnded, this, [this] { Refresh(); });
    subscriptions_.Add(EventManager::OnBoosterEnded, this, [this](Card_Booster_SO*) { Refresh(); });
    if (engine::Button* button = closeButton.Get()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([] { UIEventManager::CloseBoosterPanel(); });
    }
    Refresh();
}

void BoostersPanel::ShowPanel() {
    Queue_Object_Panel_Base::ShowPanel();
    UIEventManager::ShowTopMenu(TopInfoMenuTheme::BlackFontNoBG);
    Refresh();
}

void BoostersPanel::ClosePanelEvent() {
    if (!IsOpen) return;
    UIEventManager::ShowTopMenu(TopInfoMenuTheme::Default);
    ClosePanel();
}

void BoostersPanel::Refresh() {
    if (!IsShown) return; // the next show builds the list
    engine::GameObject* parent = boosterContainerParent.Get();
    if (!parent) return;
    // The loop walks a copy of the child list, so destroying rows cannot disturb it.
    const std::vector<engine::GameObject*> rows = parent->children();
    for (engine::GameObject* row : rows) parent->scene().DestroyImmediate(*row);
    // The stored pointers now refer to destroyed rows and must go before Build or Tick uses them.
    boosterContainerPanels.clear();
    Build();
    if (engine::Text* total = totalBoosterCardCountText.Get())
        total->SetParameter("TotalBoosterCardCount", std::to_string(totalBoosterCards_));
}

void BoostersPanel::Build() {
    totalBoosterCards_ = 0;
    std::vector<Card_Booster_SO*> cards = AllBoosterCards_SO::Instance().BoosterCards();
    // Stable, so cards of equal rarity keep their order from BoosterCards.
    std::stable_sort(cards.begin(), cards.end(),
                     [](const Card_Booster_SO* a, const Card_Booster_SO* b) { return a->GetRarity() > b->GetRarity(); });
    bool anyRunning = false;
    for (Card_Booster_SO* card : cards) {
        const int owned = card->CardCount().Value();
        const bool running = BoosterStates::IsRunning(*card);
        anyRunning |= running;
        // Only cooling down with no card left: nothing to show.
        if (owned == 0 && !running) continue;
        totalBoosterCards_ += owned;
        if (!boosterContainerTemplate) continue;
        // The index counts rows made, not cards: with owned counts 2, 0 and 1 and none running,
        // the rows get 0 and 1 and the total is 3.
        BoosterContainerPanel& row =
            boosterContainerTemplate(*boosterContainerParent.Get(), static_cast<int>(boosterContainerPanels.size()));
        boosterContainerPanels.push_back(&row);
        row.Init(*card, *referenceManager);
    }
    // A running booster with no card left still counts as content, so it keeps the empty state
    // hidden.
    if (engine::GameObject* empty = noBoosterPanel.Get()) empty->SetActive(totalBoosterCards_ == 0 && !anyRunning);
}

void BoostersPanel::Tick(float deltaTime) {
    if (!IsOpen) return;
    for (BoosterContainerPanel* row : boosterContainerPanels) row->Tick(deltaTime);
}
