/*
 * Draws a court card's button in one of two looks and, on a press, moves to that court and closes
 * the list. Init has to supply the court first: without it Show draws the "go to court" look and a
 * press does nothing.
 */
#include "ui/shell/buttons/GoToCourt_Button.h"

#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/Map_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "court/scene/AllMapsManager.h"
#include "economy/courts/MapManager.h"
#include "economy/queries/CalculatorHelper_SO.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void GoToCourt_Button::Init(Map_SO* mapSO_, AllMapsManager* allMapsManager_) {
    mapSO = mapSO_;
    allMapsManager = allMapsManager_;
}

void GoToCourt_Button::Show() {
    const bool here = mapSO && CalculatorHelper_SO::Instance().GetActiveMap() == mapSO;
    if (engine::Image* picture = image.Get()) picture->sprite = here ? youAreHereBackgroundSprite : goToCourtBackgroundSprite;
    if (engine::Text* label = text.Get()) {
        label->color = here ? youAreHereColor : goToCourtColor;
        label->SetTerm(here ? "YOU_ARE_HERE" : "GO_TO_COURT");
    }
    SetShown(true);
}

void GoToCourt_Button::Hide() { SetShown(false); }

// Switches only the picture and the label; the button component's own enabled state is left alone.
void GoToCourt_Button::SetShown(bool shown) {
    if (engine::Image* picture = image.Get()) picture->SetEnabled(shown);
    if (engine::Text* label = text.Get()) label->SetEnabled(shown);
}

void GoToCourt_Button::OnClick() {
    // A locked court ends the press here, so the courts panel stays open.
    if (!mapSO || !mapSO->isUnlocked) return;
    const MapManager* shown = allMapsManager ? allMapsManager->ActiveMap() : nullptr;
    // Having no manager or no active map counts as being elsewhere, so the change is requested. On
    // matching ids it is skipped, yet the panel still closes.
    if (!shown || shown->Map().id != mapSO->id) EventManager::ChangeMap(mapSO->index);
    UIEventManager::CloseCourtsPanel();
    if (GlobalVariablesHolder_SO::Instance().GameState_SO().mainState == MainState::Overview) {
        UIEventManager::CloseOverviewLowerNavigationPanel();
        EventManager::SwitchToGameView();
        UIEventManager::OpenPlayerLowerNavigationPanel();
    }
}
