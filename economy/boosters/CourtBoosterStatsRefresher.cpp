#include "economy/boosters/CourtBoosterStatsRefresher.h"

#include "core/data/Map_SO.h"
#include "core/data/Slot_SO.h"
#include "core/events/EventManager.h"
#include "economy/boosters/IPlayerStatsCalculation.h"

void CourtBoosterStatsRefresher::Start(IPlayerStatsCalculation& calculation) {
    Stop();
    players = &calculation;
    subscriptions_.Add(EventManager::OnMapBoosterStarted, this, &CourtBoosterStatsRefresher::CourtBoosterStarted);
    subscriptions_.Add(EventManager::OnMapBoosterEnded, this, &CourtBoosterStatsRefresher::CourtBoosterEnded);
}

void CourtBoosterStatsRefresher::Stop() {
    subscriptions_.Clear();
    players = nullptr;
}

void CourtBoosterStatsRefresher::CourtBoosterStarted(Card_Booster_SO*, Map_SO* court) { RecalculatePlayersOn(court); }
void CourtBoosterStatsRefresher::CourtBoosterEnded(Map_SO* court) { RecalculatePlayersOn(court); }

void CourtBoosterStatsRefresher::RecalculatePlayersOn(const Map_SO* court) {
    if (!court || !players) return;
    for (const Slot_SO* slot : court->slots)
        if (Card_Player_SO* player = slot->AssignedPlayer()) players->CalculateAllStats(player);
}
