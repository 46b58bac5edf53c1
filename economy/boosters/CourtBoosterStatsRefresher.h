#pragma once

#include "engine/core/Subscriptions.h"

class Card_Booster_SO;
class IPlayerStatsCalculation;
class Map_SO;

// When a court booster starts or ends, the court's booster stats have changed: every player seated
// on that court has its stats computed again, so its boosted values follow the booster at once.
class CourtBoosterStatsRefresher {
public:
    CourtBoosterStatsRefresher() = default;
    CourtBoosterStatsRefresher(const CourtBoosterStatsRefresher&) = delete;
    CourtBoosterStatsRefresher& operator=(const CourtBoosterStatsRefresher&) = delete;

    // Follows the court booster starts and ends from now on, recomputing through players.
    void Start(IPlayerStatsCalculation& players);
    void Stop();

private:
    void CourtBoosterStarted(Card_Booster_SO* booster, Map_SO* court);
    void CourtBoosterEnded(Map_SO* court);
    void RecalculatePlayersOn(const Map_SO* court);

    IPlayerStatsCalculation* players = nullptr;
    engine::Subscriptions subscriptions_;
};
