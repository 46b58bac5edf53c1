/*
 * Counts down active boosters and card cooldowns, and restores both after a restart. Starting
 * boosters bind themselves to an active timer here; Tick advances the timers and periodically
 * sweeps out expired ones, handing their boosters to the manager to end. At start-up the saved
 * lists are emptied, charged with the offline time and refilled with timers that still run, active
 * ones by way of a booster restart. Both lists are references into the global variables, so a
 * change made here is a change to the shared state.
 */
#include "economy/boosters/BoosterTimersController.h"

#include "core/bootstrap/PlatformServices.h"
#include "core/data/Card_Booster_SO.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/Map_SO.h"
#include "core/events/EventManager.h"
#include "core/text/VDebug.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/boosters/BoosterCategoryBases.h"
#include "core/data/BoosterTimer.h"
#include "engine/platform/UnbiasedClock.h"

#include <algorithm>
#include <string>
#include <vector>

// Stores references only, so the manager and the global variables must outlive this object.
BoosterTimersController::BoosterTimersController(BoosterManager& owner, GlobalVariablesHolder_SO& globalVariables)
    : boosterManager(owner), globals(globalVariables), active(globalVariables.activeBoosterTimers),
      cooldowns(globalVariables.boosterCooldownTimers) {}

// Timers advance every frame but expiry is acted on only in the sweep, so a booster can end up to
// about a second late. With frames of 0.6 and 0.5 the accumulator reaches 1.1 on the second,
// sweeps and returns to 0; the extra 0.1 is already counted in the timers themselves. One long
// frame needs just one sweep, which handles all expired timers.
void BoosterTimersController::Tick(float deltaTime) {
    if (active.empty() && cooldowns.empty()) return;
    timer += deltaTime;
    // Every frame's time is counted, the sweep frame's included.
    for (const auto& t : active) t->Tick(deltaTime);
    for (const auto& t : cooldowns) t->Tick(deltaTime);
    if (timer >= timerUpdateTime) {
        UpdateBoosterTimers();
        UpdateBoosterCooldownTimers();
        timer = 0;
    }
}

void BoosterTimersController::UpdateBoosterTimers() {
    // Each ended timer leaves the list before its booster's end events, and the walk starts again, so
    // listeners may start or skip boosters meanwhile. Boosters end in list (start) order.
    for (;;) {
        const auto it = std::find_if(active.begin(), active.end(), [](const auto& t) { return t->CheckIsTimeExpired(); });
        if (it == active.end()) return;
        // The move leaves a null entry in the list, so the erase must follow directly, before any
        // other code walks the list.
        const std::shared_ptr<BoosterTimer> ended = std::move(*it);
        active.erase(it);
        // The lock fails when no booster is bound or the object is already gone; the timer then
        // simply disappears without end events.
        if (const auto booster = ended->BoosterInstance.lock()) boosterManager.DeactivateBooster(*booster);
    }
}

// Raises one event per sweep, however many cooldowns ended, and only after they have left the
// list.
void BoosterTimersController::UpdateBoosterCooldownTimers() {
    if (std::erase_if(cooldowns, [](const auto& t) { return t->CheckIsTimeExpired(); }) > 0) EventManager::BoosterCooldownEnded();
}

// Looks for an existing timer first: on a restore the saved one is already listed, and binding to
// it keeps its remaining time. The booster's card must be set before this call.
void BoosterTimersController::BindActiveTimer(Booster_Base& booster, BoosterTimerType kind, int targetId) {
    const Card_Booster_SO& card = *booster.BoosterCardSO();
    std::shared_ptr<BoosterTimer> t = FindBoosterTimer(kind, card.id, targetId);
    if (!t) {
        switch (kind) {
        case BoosterTimerType::GlobalBoosterTimer: t = std::make_shared<GlobalBoosterTimer>(card.id, card.activeTime.Value()); break;
        case BoosterTimerType::MapBoosterTimer: t = std::make_shared<MapBoosterTimer>(targetId, card.id, card.activeTime.Value()); break;
        case BoosterTimerType::PlayerBoosterTimer:
            t = std::make_shared<PlayerBoosterTimer>(targetId, card.id, card.activeTime.Value());
            break;
        }
        active.push_back(t);
    }
    // Set for new and restored timers alike, since the sweep reaches the booster only through this
    // link. The link does not own the booster; the manager's lists keep it alive.
    t->BoosterInstance = booster.shared_from_this();
    VDebug::Log("Booster Timers", std::to_string(active.size()));
}

void BoosterTimersController::CreateGlobalBoosterTimer(Booster_Global_Base& booster) {
    BindActiveTimer(booster, BoosterTimerType::GlobalBoosterTimer, 0);
}

// Reads the court's id, so the booster must have its court by now; the player version needs its
// player in the same way.
void BoosterTimersController::CreateMapBoosterTimer(Booster_Map_Base& booster) {
    BindActiveTimer(booster, BoosterTimerType::MapBoosterTimer, booster.GetMap()->id);
}

void BoosterTimersController::CreatePlayerBoosterTimer(Booster_Player_Base& booster) {
    BindActiveTimer(booster, BoosterTimerType::PlayerBoosterTimer, booster.GetPlayer()->id);
}

void BoosterTimersController::CreateGlobalBoosterCooldownTimer(const Booster_Global_Base& booster) {
    const Card_Booster_SO& card = *booster.BoosterCardSO();
    if (!IsBoosterCooldownTimerExist(card.id)) cooldowns.push_back(std::make_shared<GlobalBoosterTimer>(card.id, card.cooldownTime.Value()));
}

// One cooldown covers the card everywhere: if card 7 is used on court 1 and then on court 2 while
// cooling down, the single timer keeps court 1 and its elapsed time.
void BoosterTimersController::CreateMapBoosterCooldownTimer(const Booster_Map_Base& booster) {
    const Card_Booster_SO& card = *booster.BoosterCardSO();
    if (!IsBoosterCooldownTimerExist(card.id))
        cooldowns.push_back(std::make_shared<MapBoosterTimer>(booster.GetMap()->id, card.id, card.cooldownTime.Value()));
}

void BoosterTimersController::CreatePlayerBoosterCooldownTimer(const Booster_Player_Base& booster) {
    const Card_Booster_SO& card = *booster.BoosterCardSO();
    if (!IsBoosterCooldownTimerExist(card.id))
        cooldowns.push_back(std::make_shared<PlayerBoosterTimer>(booster.GetPlayer()->id, card.id, card.cooldownTime.Value()));
}

// With card 4 running on courts 1 and 2, a search for court 2 passes over the first timer and
// returns the second. The global kind accepts the first timer with the card's id.
std::shared_ptr<BoosterTimer> BoosterTimersController::FindBoosterTimer(BoosterTimerType kind, int boosterId, int targetId) const {
    for (const auto& t : active) {
        if (t->BoosterId != boosterId) continue;
        if (kind == BoosterTimerType::GlobalBoosterTimer || (t->TimerType() == kind && t->TargetId() == targetId)) return t;
    }
    return nullptr;
}

bool BoosterTimersController::IsBoosterTimerExist(int boosterId) const {
    return std::any_of(active.begin(), active.end(), [boosterId](const auto& t) { return t->BoosterId == boosterId; });
}

bool BoosterTimersController::IsBoosterCooldownTimerExist(int boosterId) const {
    return std::any_of(cooldowns.begin(), cooldowns.end(), [boosterId](const auto& t) { return t->BoosterId == boosterId; });
}

// lastPlayTime must still hold the saved moment when this runs. Five minutes after it the result
// is 300; one minute before it, -60 becomes 0.
double BoosterTimersController::GetOfflineTime() const {
    const double seconds = (PlatformServices::Current().unbiasedClock->Now() - globals.lastPlayTime).TotalSeconds();
    // A last-play moment ahead of now (the clock anchored afresh after a reboot) takes no time off.
    return std::max(seconds, 0.0);
}

// Each call adds the offline time to the timers again, which is why it belongs to loading alone.
void BoosterTimersController::CheckSavedTimers() {
    CheckSavedBoosterTimers();
    CheckSavedBoosterCooldownTimers();
}

// The swap empties the live list, so the walk runs over a local copy while restarts append to the
// live one. With 600 seconds offline, a timer with 200 left is expired, and one with 900 left goes
// on with 300.
void BoosterTimersController::CheckSavedBoosterTimers() {
    TimerList saved;
    saved.swap(active);
    const double offline = GetOfflineTime();
    std::vector<Card_Booster_SO*> endedCards;
    for (const auto& t : saved) {
        t->AddOfflineTime(offline);
        if (t->CheckIsTimeExpired()) {
            Card_Booster_SO* card = boosterManager.GetBoosterSO(t->BoosterId);
            // No booster object exists for a timer that ran out while the game was closed, so
            // nothing goes through DeactivateBooster and only the events are raised.
            SendEventForExpiredSpecificBoosterTimers(*t, card);
            if (card) endedCards.push_back(card);
            continue;
        }
        if (IsBoosterTimerExist(t->BoosterId)) continue; // a duplicate of a restored one
        ActiveBooster(t);
    }
    // Held back until the walk is over, so listeners see the restored timers already in place. A
    // card with two expired timers is reported twice.
    for (Card_Booster_SO* card : endedCards) EventManager::BoosterEnded(card);
}

// Only these two type and target pairs have a target event here; other expired boosters get just
// the general end event from the caller.
void BoosterTimersController::SendEventForExpiredSpecificBoosterTimers(const BoosterTimer& t, Card_Booster_SO* card) {
    if (!card) return;
    if (t.TimerType() == BoosterTimerType::MapBoosterTimer && card->boosterType == BoosterType::Cheerleader) {
        if (Map_SO* map = boosterManager.GetMapSO(t.TargetId())) EventManager::MapBoosterEnded(map);
    } else if (t.TimerType() == BoosterTimerType::PlayerBoosterTimer && card->boosterType == BoosterType::EnergyDrink) {
        if (Card_Player_SO* player = boosterManager.GetPlayerSO(t.TargetId())) EventManager::PlayerBoosterEnded(player);
    }
}

void BoosterTimersController::ActiveBooster(const std::shared_ptr<BoosterTimer>& t) {
    Card_Booster_SO* card = boosterManager.GetBoosterSO(t->BoosterId);
    if (!card) return;
    Map_SO* map = nullptr;
    Card_Player_SO* player = nullptr;
    // The lookup runs only for a timer of that kind. Returning here drops the timer, as it has
    // already been swapped out of the live list.
    if (t->TimerType() == BoosterTimerType::MapBoosterTimer && !(map = boosterManager.GetMapSO(t->TargetId()))) return;
    if (t->TimerType() == BoosterTimerType::PlayerBoosterTimer && !(player = boosterManager.GetPlayerSO(t->TargetId()))) return;
    // In the list before the start events, so that their listeners see the running timer.
    active.push_back(t);
    // The timer must be listed by now for another reason too: the restart looks it up to bind to
    // it, and would otherwise create a second one with the full active time.
    boosterManager.RestartBooster(*card, map, player);
}

// Cooldowns have no booster object, so a surviving timer is just put back. Those that ended while
// the game was closed go with a log line and no event, and of several for one card the first
// survivor stays.
void BoosterTimersController::CheckSavedBoosterCooldownTimers() {
    TimerList saved;
    saved.swap(cooldowns);
    const double offline = GetOfflineTime();
    for (const auto& t : saved) {
        t->AddOfflineTime(offline);
        if (t->CheckIsTimeExpired()) {
            VDebug::Log("Booster Cooldown Timer is Expired");
            continue;
        }
        if (!IsBoosterCooldownTimerExist(t->BoosterId)) cooldowns.push_back(t);
    }
}

void BoosterTimersController::CheckBoosterTimersForAFKTime(double afkTime) {
    // A booster whose time is now used up ends at the next sweep.
    for (const auto& t : active) t->AddOfflineTime(afkTime);
}

// Sweeps at once instead of waiting for Tick: after 300 seconds away, a cooldown with 200 left is
// removed and its end event raised within this call.
void BoosterTimersController::CheckBoosterCooldownTimersForAFKTime(double afkTime) {
    for (const auto& t : cooldowns) t->AddOfflineTime(afkTime);
    UpdateBoosterCooldownTimers();
}
