/*
 * Runs the scrolling list of court cards. A request to open puts the panel in the queue, binds
 * card i to court i and scrolls to the active court. While the panel is open, Tick is passed on to
 * the cards, which watch for courts becoming unlockable. Closing by event or back button goes
 * through Close, which restores the top menu before ClosePanel shuts the cards down.
 */
#include "ui/cards/courts/CourtsPanel.h"

#include "core/data/AllMaps_SO.h"
#include "core/data/Map_SO.h"
#include "core/events/UIEventManager.h"
#include "economy/queries/CalculatorHelper_SO.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/cards/courts/CourtStatsPanel.h"

#include <algorithm>

void CourtsPanel::OnEnable() {
    Queue_Object_Panel_Base::OnEnable();
    subscriptions_.Clear();
    subscriptions_.Add(UIEventManager::OnClickOpenCourtsPanel, this, &CourtsPanel::AddPanelToQueue);
    subscriptions_.Add(UIEventManager::OnClickCloseCourtsPanel, this, [this] {
        if (IsOpen) Close();
    });
}

void CourtsPanel::OnDisable() { subscriptions_.Clear(); }

// The cards are filled in as the request comes, so the list is current when the queue shows it.
void CourtsPanel::AddPanelToQueue(QueueType type) {
    AddToQueue(type);
    // The request stays queued even without references; only the filling of the cards is skipped.
    if (!referenceManager) return;
    const auto& courts = AllMaps_SO::Instance().Map_SOs();
    const Map_SO* shown = CalculatorHelper_SO::Instance().GetActiveMap();
    // Bounded by both lists, so spare cards or spare courts are left alone: 6 cards and 4 courts
    // fill cards 0 to 3.
    for (std::size_t i = 0; i < courtStatsPanels.size() && i < courts.size(); ++i) {
        courtStatsPanels[i]->Init(*this, *courts[i], *referenceManager);
        if (courts[i] == shown) CenterCard(*courtStatsPanels[i]);
    }
}

// The card's centre goes a quarter of the view's height below the view's top.
void CourtsPanel::CenterCard(const CourtStatsPanel& card) {
    engine::ScrollRect* scroll = scrollRect.Get();
    engine::RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    // A scroll view with no viewport of its own is measured by its own rectangle.
    const auto* view = scroll ? (scroll->viewport ? scroll->viewport.Get() : scroll->gameObject().GetComponent<engine::RectTransform>()) : nullptr;
    const auto* place = card.gameObject().GetComponent<engine::RectTransform>();
    if (!content || !view || !place) return;
    // With a view 800 high and a card at y = -1000, the content moves to -200 + 1000 = 800, which
    // puts the card at -200, a quarter of the way down.
    content->anchoredPosition = {content->anchoredPosition.x, -0.25f * view->size().y - place->anchoredPosition.y};
    // Reading the position back and clamping it to 0..1 keeps the first and last cards from
    // pulling the content past its ends.
    const engine::Vector2 at = scroll->normalizedPosition();
    scroll->SetNormalizedPosition({at.x, std::clamp(at.y, 0.0f, 1.0f)});
}

void CourtsPanel::ShowPanel() {
    UIEventManager::ShowTopMenu(TopInfoMenuTheme::BlackFontNoBG);
    Queue_Object_Panel_Base::ShowPanel();
}

// Undoes the theme set in ShowPanel. ClosePanel called directly would leave the top menu as it is.
void CourtsPanel::Close() {
    UIEventManager::ShowTopMenu(TopInfoMenuTheme::Default);
    ClosePanel();
}

void CourtsPanel::ClosePanel() {
    for (CourtStatsPanel* card : courtStatsPanels) card->InitOnDisable();
    Queue_Object_Panel_Base::ClosePanel();
}

void CourtsPanel::Tick(float deltaTime) {
    if (!IsOpen) return;
    for (CourtStatsPanel* card : courtStatsPanels) card->Tick(deltaTime);
}

// Cards pass their own index plus one, so the last card asks for an index past the end, which is
// ignored.
void CourtsPanel::RefreshRequirementUI(int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < courtStatsPanels.size()) courtStatsPanels[static_cast<std::size_t>(index)]->RefreshRequirementUI();
}
