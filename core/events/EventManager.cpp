#include "core/events/EventManager.h"

#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/UIEventManager.h"

namespace {

void SetMainState(MainState state) { GlobalVariablesHolder_SO::Instance().gameState.mainState = state; }

} // namespace

void EventManager::SwitchToOverview() {
    OnSwitchToOverview.Raise();
    SetMainState(MainState::Overview);
}

void EventManager::SwitchFastToOverview() {
    OnSwitchFastToOverview.Raise();
    SetMainState(MainState::Overview);
}

void EventManager::SwitchToOverviewForPlacigPlayerInSlot(Card_Player_SO* player) {
    OnSwitchToOverviewForPlacigPlayerInSlot.Raise(player);
    SetMainState(MainState::Overview);
}

void EventManager::SwitchToGameView() {
    OnSwitchToGameView.Raise();
    SetMainState(MainState::Game);
}

void EventManager::SwitchToGameViewWithSlot(int index) {
    OnSwitchToGameViewWithSlot.Raise(index);
    SetMainState(MainState::Game);
}

void EventManager::ActiveMapChanged(Map_SO* map) {
    UIEventManager::HideAllUpgradeNotifications();
    OnActiveMapChanged.Raise(map);
}
