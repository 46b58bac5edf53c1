#pragma once

#include "engine/core/Component.h"

#include <memory>

class BoosterTimer;
class BoosterTimersController;
class Card_Booster_SO;
class Card_Player_SO;
class Map_SO;
class ReferenceManager;

// Running boosters and their cooldowns, on unscaled time. Serves the booster use requests: a use
// takes one card, starts the booster's active timer and the card's cooldown, saves both timer lists
// and raises the start events; the timer sweep ends it with the end events.
class BoosterManager : public engine::Component {
public:
    BoosterManager();
    ~BoosterManager() override;

    // Creates the timer controller and serves the use, cooldown-skip and time-away events.
    void Init(ReferenceManager& referenceManager);
    void OnDisable() override;
    // After loading: restores the saved timers with the time the game was closed.
    void InitStart();
    void Tick(float unscaledDeltaTime);

    // A use of the card. While the card's active timer runs on the same target the start is
    // refused and no card is taken, so a booster never stacks on itself.
    void ActivateGlobalBooster(Card_Booster_SO* card);
    void ActivateMapBooster(Card_Booster_SO* card, Map_SO* map);
    void ActivatePlayerBooster(Card_Booster_SO* card, Card_Player_SO* player);
    // A booster whose saved active timer still runs, started again on its target at start-up:
    // only the start events; no card is taken and no timer is created or saved.
    void RestartBooster(Card_Booster_SO& card, Map_SO* map, Card_Player_SO* player);
    // Ends the booster of an expired active timer (the timer sweep calls it).
    void DeactivateBooster(const BoosterTimer& timer);

    // The catalogue entry with the id; none (logged) when there is none.
    Card_Booster_SO* GetBoosterSO(int id) const;
    Map_SO* GetMapSO(int id) const;
    Card_Player_SO* GetPlayerSO(int id) const;

    // Removes every cooldown timer of the card; no event, nothing saved.
    void BoosterCooldownSkippedHandler(int boosterId);
    void CheckBoostersForAFKTimeHandler(double afkTime);

    // None before Init.
    BoosterTimersController* TimersController() { return boosterTimersController.get(); }

private:
    enum class StartCause { Use, Restore };
    void StartBooster(Card_Booster_SO* card, Map_SO* map, Card_Player_SO* player, StartCause cause);
    void Unsubscribe();

    ReferenceManager* referenceManager = nullptr;
    std::unique_ptr<BoosterTimersController> boosterTimersController;
};
