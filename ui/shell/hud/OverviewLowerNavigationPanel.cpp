/*
 * Fills the overview's bottom bar from the active court and keeps it current through events.
 * Opening the bar or finishing a map load runs SetValues, which looks the court up again, caches
 * it in mapSO and binds the part rows to it. The upgrade panel's events run only UpdateValues,
 * which rewrites the figures from that cached court. The part buttons get their time through Tick,
 * and only while the bar is shown.
 */
#include "ui/shell/hud/OverviewLowerNavigationPanel.h"

#include "core/data/Map_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "core/text/StringHelper.h"
#include "economy/queries/CalculatorHelper_SO.h"
#include "engine/core/GameObject.h"
#include "ui/shell/buttons/CourtUpgrade_Button.h"
#include "ui/shell/hud/AsyncImageSpriteSetter.h"
#include "ui/shell/hud/CourtPartRow.h"

#include <cstdio>

void OverviewLowerNavigationPanel::Init(ReferenceManager& referenceManager) {
    referenceManager_ = &referenceManager;
    subscriptions_.Add(UIEventManager::OnClickOpenOverviewLowerNavigationPanel, this, [this] {
        // Filled before the panel opens, so that it does not come up with the previous court's
        // figures.
        SetValues();
        OpenPanel();
    });
    subscriptions_.Add(UIEventManager::OnClickCloseOverviewLowerNavigationPanel, this, [this] { ClosePanel(); });
    subscriptions_.Add(UIEventManager::OnClickCloseCourtUpgradePanel, this, [this] { UpdateValues(); });
    subscriptions_.Add(UIEventManager::OnUpdateCourtUpgradePanel, this, [this](Map_SO*) { UpdateValues(); });
    subscriptions_.Add(EventManager::OnMapLoadCompleted, this, [this](bool) { SetValues(); });
}

void OverviewLowerNavigationPanel::OnDisable() {
    subscriptions_.Clear();
    for (PartRow& part : parts)
        if (part.button) part.button->InitOnDisable();
}

void OverviewLowerNavigationPanel::Tick(float deltaTime) {
    if (!IsShown) return;
    for (PartRow& part : parts)
        if (part.button) part.button->Tick(deltaTime);
}

void OverviewLowerNavigationPanel::SetValues() {
    // A null result is stored too: UpdateValues then also returns early and the labels keep their
    // last text.
    mapSO = CalculatorHelper_SO::Instance().GetActiveMap();
    if (!mapSO) return;
    if (AsyncImageSpriteSetter* icon = courtImage.Get()) icon->Init(mapSO->icon);
    for (PartRow& part : parts) {
        if (!part.row || !part.button) continue;
        // The row needs its court before UpdateValues below has it write its texts and slider.
        part.row->map = mapSO;
        part.button->Init(part.row, *mapSO);
    }
    UpdateValues();
}

void OverviewLowerNavigationPanel::UpdateValues() {
    if (!mapSO) return;
    if (engine::Text* name = courtNameText.Get()) name->SetText(mapSO->courtName);
    if (engine::Text* profit = profitText.Get()) profit->SetText(StringHelper::CourtProfitText(mapSO->id));
    if (engine::Text* multiplier = multiplierText.Get()) {
        char text[32];
        // One decimal, so a multiplier of 2 shows as X2.0; a longer text would be cut at 31
        // characters.
        std::snprintf(text, sizeof text, "X%.1f", mapSO->CourtMultiplier());
        multiplier->SetText(text);
    }
    // Asked again on each refresh, because an upgrade can change which court earns the most.
    const bool best = mapSO->id == CalculatorHelper_SO::Instance().GetMostProfitableMapId();
    if (engine::GameObject* mark = profitableBackgroundImage.Get()) mark->SetActive(best);
    if (engine::Text* mark = profitableText.Get()) mark->gameObject().SetActive(best);
    for (PartRow& part : parts)
        if (part.row) {
            part.row->SetTexts();
            part.row->SetSlider();
        }
}
