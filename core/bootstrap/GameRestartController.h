#pragma once

#include "engine/core/Subscriptions.h"
#include "engine/platform/DateTime.h"

class OfflineEarningsOffer;

// Measures the time away from the game and decides what a return brings.
class GameRestartController {
public:
    // The offer is the UI's offline-earnings popup, or none.
    explicit GameRestartController(OfflineEarningsOffer* offlineEarningsPanel);
    GameRestartController(const GameRestartController&) = delete;
    GameRestartController& operator=(const GameRestartController&) = delete;

    void GamePaused();
    // On return: offers offline earnings and tells the boosters the time away; false when the
    // application has run less than 30 s.
    bool CheckIfGameNeedsRestart();

    engine::DateTime gamePauseTime;

private:
    void EventManager_OnRefreshGamePauseTime() { GamePaused(); }

    OfflineEarningsOffer* offlineEarningsPanel_;
    engine::Subscriptions subscriptions_;
};
