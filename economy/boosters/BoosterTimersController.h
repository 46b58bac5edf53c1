#pragma once

#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/save/BoosterTimerData.h"

#include <memory>

class BoosterManager;
class BoosterTimer;
class Booster_Base;
class Booster_Global_Base;
class Booster_Map_Base;
class Booster_Player_Base;
class Card_Booster_SO;

// Owns the live active and cooldown timer lists, which are the global state's activeBoosterTimers
// and boosterCooldownTimers themselves, so the save, the economy queries and the booster screens
// always see the live timers. Advanced on unscaled frame time; boosters whose time is up end at the
// sweep once a second. Main thread only.
class BoosterTimersController {
public:
    using TimerList = GlobalVariablesHolder_SO::BoosterTimerList_t;
    static constexpr float timerUpdateTime = 1.0f; // seconds between sweeps

    BoosterTimersController(BoosterManager& boosterManager, GlobalVariablesHolder_SO& globalVariables);

    TimerList& BoosterTimers() { return active; }
    TimerList& BoosterCooldownTimers() { return cooldowns; }

    // Every frame: advances every timer, then sweeps once a second of accumulated time.
    void Tick(float deltaTime);

    // Once after loading: the saved timers come back with the time the game was closed.
    void CheckSavedTimers();
    // On a return from the background.
    void CheckBoosterTimersForAFKTime(double afkTime);
    void CheckBoosterCooldownTimersForAFKTime(double afkTime);

    // The active timer of the starting booster, bound to it: the running timer of its card on its
    // target when there is one (a booster restored at start-up), so its time is neither extended
    // nor restarted; otherwise a new timer with the card's active time.
    void CreateGlobalBoosterTimer(Booster_Global_Base& booster);
    void CreateMapBoosterTimer(Booster_Map_Base& booster);
    void CreatePlayerBoosterTimer(Booster_Player_Base& booster);
    // A new cooldown timer with the card's cooldown time, unless one of that card already runs
    // (of any kind and target): a use during the cooldown leaves it as it is.
    void CreateGlobalBoosterCooldownTimer(const Booster_Global_Base& booster);
    void CreateMapBoosterCooldownTimer(const Booster_Map_Base& booster);
    void CreatePlayerBoosterCooldownTimer(const Booster_Player_Base& booster);

    // The running active timer of the card on the target: for a global card any timer of the card,
    // for a court or player card the timer of that kind on that court or player. None otherwise.
    std::shared_ptr<BoosterTimer> FindBoosterTimer(BoosterTimerType kind, int boosterId, int targetId) const;
    bool IsBoosterTimerExist(int boosterId) const;
    bool IsBoosterCooldownTimerExist(int boosterId) const;

    // Seconds from the saved last-play moment to now on the unbiased clock; never negative.
    double GetOfflineTime() const;

    float timer = 0; // sweep accumulator

private:
    void CheckSavedBoosterTimers();
    void CheckSavedBoosterCooldownTimers();
    // Appends the restored timer and starts its booster again on its target; the timer is dropped
    // when the card or the target is not in the catalogues.
    void ActiveBooster(const std::shared_ptr<BoosterTimer>& timer);
    void SendEventForExpiredSpecificBoosterTimers(const BoosterTimer& timer, Card_Booster_SO* card);
    void UpdateBoosterTimers();
    void UpdateBoosterCooldownTimers();
    void BindActiveTimer(Booster_Base& booster, BoosterTimerType kind, int targetId);

    BoosterManager& boosterManager;
    GlobalVariablesHolder_SO& globals;
    TimerList& active;
    TimerList& cooldowns;
};
