#pragma once

#include "economy/boosters/Booster_Base.h"
#include "engine/core/Component.h"
#include "engine/core/Subscriptions.h"

#include <memory>
#include <vector>

class BoosterTimersController;
class Card_Booster_SO;
class Card_Player_SO;
class Map_SO;
class ReferenceManager;

// Running boosters and their cooldowns, on unscaled time. Serves the booster use requests: a use
// creates one booster object by the card's type, which changes its stat, takes one card, starts its
// active timer and the card's cooldown, saves both timer lists and raises the start events; the
// timer sweep ends it, taking its change back, with the end events.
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
    // A booster whose saved active timer still runs, started again on its target at start-up: its
    // change is applied again and the start events raised; it is bound to the restored timer, no
    // card is taken and no cooldown is created.
    void RestartBooster(Card_Booster_SO& card, Map_SO* map, Card_Player_SO* player);
    // Ends a running booster (the timer sweep calls it with the booster of an expired timer).
    void DeactivateBooster(Booster_Base& booster);

    // The running boosters of class T or derived from it: court boosters first, then global, then
    // player ones, each in start order.
    template <typename T>
    std::vector<T*> GetBoosterInstances() const {
        std::vector<T*> found;
        for (const BoosterList* list : {&mapBoosters, &globalBoosters, &playerBoosters})
            for (const auto& booster : *list)
                if (T* instance = dynamic_cast<T*>(booster.get())) found.push_back(instance);
        return found;
    }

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
    using BoosterList = std::vector<std::shared_ptr<Booster_Base>>;

    void StartBooster(Card_Booster_SO* card, Map_SO* map, Card_Player_SO* player, BoosterStart start);
    // A new booster object of the card's type, registered with its category.
    std::shared_ptr<Booster_Base> CreateBooster(const Card_Booster_SO& card);
    BoosterList& ListOf(BoosterCategory category);

    ReferenceManager* referenceManager = nullptr;
    std::unique_ptr<BoosterTimersController> boosterTimersController;
    BoosterList globalBoosters, mapBoosters, playerBoosters;
    engine::Subscriptions subscriptions_;
};
