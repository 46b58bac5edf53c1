/*
 * Turns booster use requests into running booster objects and ends them again. A use and a
 * start-up restore share one private start path, which checks the target, creates the object,
 * files it in its category's list and calls the category's own start. The timer controller made in
 * Init holds the timers; its sweep calls back here when one runs out, and its restore calls back
 * here to start boosters again. Init has to come first, since the start path, Tick and InitStart
 * do nothing without the controller.
 */
#include "economy/boosters/BoosterManager.h"

#include "core/bootstrap/ReferenceManager.h"
#include "core/data/AllBoosterCards_SO.h"
#include "core/data/AllMaps_SO.h"
#include "core/data/AllPlayerCards_SO.h"
#include "core/data/Card_Booster_SO.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/Map_SO.h"
#include "core/events/EventManager.h"
#include "core/text/VDebug.h"
#include "economy/boosters/BoosterKinds.h"
#include "core/data/BoosterTimer.h"
#include "economy/boosters/BoosterTimersController.h"
#include "engine/core/CallTrace.h"

#include <algorithm>
#include <string>

BoosterManager::BoosterManager() = default;
BoosterManager::~BoosterManager() = default;

// The controller keeps references into the global variables, so these must outlive it. It is
// created before the subscriptions, so a request that arrives through them finds it ready.
void BoosterManager::Init(ReferenceManager& refs) {
    engine::CallTrace::Mark("BoosterManager::Init");
    referenceManager = &refs;
    boosterTimersController = std::make_unique<BoosterTimersController>(*this, refs.GlobalVariables());
    subscriptions_.Clear(); // a second Init must not serve a request twice
    subscriptions_.Add(EventManager::OnUseGlobalBooster, this, &BoosterManager::ActivateGlobalBooster);
    subscriptions_.Add(EventManager::OnUseMapBooster, this, &BoosterManager::ActivateMapBooster);
    subscriptions_.Add(EventManager::OnUsePlayerBooster, this, &BoosterManager::ActivatePlayerBooster);
    subscriptions_.Add(EventManager::OnBoosterCooldownSkipped, this, &BoosterManager::BoosterCooldownSkippedHandler);
    subscriptions_.Add(EventManager::OnCheckBoostersForAFKTime, this, &BoosterManager::CheckBoostersForAFKTimeHandler);
}

void BoosterManager::OnDisable() { subscriptions_.Clear(); }

// Needs the saved timer lists and last-play time in place, because the restore reads them straight
// from the global variables.
void BoosterManager::InitStart() {
    engine::CallTrace::Mark("BoosterManager::InitStart");
    if (boosterTimersController) boosterTimersController->CheckSavedTimers();
}

void BoosterManager::Tick(float unscaledDeltaTime) {
    engine::CallTrace::Mark("BoosterManager::Tick");
    if (boosterTimersController) boosterTimersController->Tick(unscaledDeltaTime);
}

void BoosterManager::ActivateGlobalBooster(Card_Booster_SO* card) { StartBooster(card, nullptr, nullptr, BoosterStart::Use); }
void BoosterManager::ActivateMapBooster(Card_Booster_SO* card, Map_SO* map) { StartBooster(card, map, nullptr, BoosterStart::Use); }
void BoosterManager::ActivatePlayerBooster(Card_Booster_SO* card, Card_Player_SO* player) {
    StartBooster(card, nullptr, player, BoosterStart::Use);
}
void BoosterManager::RestartBooster(Card_Booster_SO& card, Map_SO* map, Card_Player_SO* player) {
    StartBooster(&card, map, player, BoosterStart::Restore);
}

// The common path for uses and restores. Only a running active timer refuses a use here; the
// cooldown list is not consulted.
void BoosterManager::StartBooster(Card_Booster_SO* card, Map_SO* map, Card_Player_SO* player, BoosterStart start) {
    if (!card || !boosterTimersController) return;
    BoosterTimersController& timers = *boosterTimersController;
    const BoosterCategory category = Card_Booster_SO::CategoryOf(card->boosterType);
    // The checks let the later code dereference map or player by category without testing again. A
    // player card without a player, for example, is logged and dropped before any object is made.
    if ((category == BoosterCategory::Map && !map) || (category == BoosterCategory::Player && !player) || category == BoosterCategory::NA) {
        VDebug::LogError("Booster has no target for its category, not started, Id", std::to_string(card->id));
        return;
    }

    // Restores skip this check because their timer is put into the active list before the restart;
    // with the check, each restored booster would be refused by its own timer.
    if (start == BoosterStart::Use) {
        const BoosterTimerType kind = category == BoosterCategory::Map      ? BoosterTimerType::MapBoosterTimer
                                      : category == BoosterCategory::Player ? BoosterTimerType::PlayerBoosterTimer
                                                                            : BoosterTimerType::GlobalBoosterTimer;
        // Global boosters have no target, so 0 only fills the argument; the lookup ignores it for
        // the global kind.
        const int targetId = category == BoosterCategory::Map ? map->id : category == BoosterCategory::Player ? player->id : 0;
        // A second start would apply the boost again with no timer left to take it back.
        if (timers.FindBoosterTimer(kind, card->id, targetId)) {
            VDebug::LogWarning("Booster is already running on this target, start refused, Id", std::to_string(card->id));
            return;
        }
    }
    // Compares types, where the check above compares card ids, so it notices another card of the
    // same type on this player. It only logs: the break leaves the loop and the start goes on. It
    // runs before CreateBooster, so the list holds earlier boosters only.
    if (category == BoosterCategory::Player) {
        for (const auto& running : playerBoosters) {
            const auto& other = static_cast<const Booster_Player_Base&>(*running);
            if (other.GetPlayer() == player && other.GetBoosterType() == card->boosterType) {
                VDebug::LogError("Aynı oyuncuya ait zaten player boosterı aktif!!!!!!!");
                break;
            }
        }
    }

    // The local pointer keeps the object alive until its start returns, even if something called
    // from the start removes it from its list.
    const std::shared_ptr<Booster_Base> booster = CreateBooster(*card);
    // static_cast checks nothing at run time, so CategoryOf and the class chosen in CreateBooster
    // must agree on the category of a type.
    switch (category) {
    case BoosterCategory::Map: static_cast<Booster_Map_Base&>(*booster).StartBooster(*card, *map, start); break;
    case BoosterCategory::Player: static_cast<Booster_Player_Base&>(*booster).StartBooster(*card, *player, start); break;
    case BoosterCategory::Global:
        static_cast<Booster_Global_Base&>(*booster).StartBooster(*card, referenceManager->GlobalVariables(), start);
        break;
    case BoosterCategory::NA: break;
    }
}

// Files the object in its list before the caller starts it, so GetBoosterInstances already finds
// it while its start runs.
std::shared_ptr<Booster_Base> BoosterManager::CreateBooster(const Card_Booster_SO& card) {
    BoosterTimersController& timers = *boosterTimersController;
    std::shared_ptr<Booster_Base> booster;
    // A type without a case would leave the pointer null, and it is dereferenced right after the
    // switch. A new booster type therefore needs a case here.
    switch (card.boosterType) {
    case BoosterType::DJ: booster = std::make_shared<Booster_DJ>(timers); break;
    case BoosterType::Trainer: booster = std::make_shared<Booster_Trainer>(timers); break;
    case BoosterType::Mascot: booster = std::make_shared<Booster_Mascot>(timers); break;
    case BoosterType::Cheerleader: booster = std::make_shared<Booster_Cheerleader>(timers); break;
    case BoosterType::Marketing: booster = std::make_shared<Booster_Marketing>(timers); break;
    case BoosterType::EnergyDrink: booster = std::make_shared<Booster_EnergyDrink>(timers); break;
    case BoosterType::Income: booster = std::make_shared<Booster_Income>(timers); break;
    case BoosterType::AdsInCourt:
    case BoosterType::NA: booster = std::make_shared<Booster_AdsInCourt>(timers); break;
    }
    ListOf(booster->Category()).push_back(booster);
    return booster;
}

// Adding and removing both go through this choice, so a booster is looked for in the same list it
// was put into. Anything neither global nor player lands in the court list.
BoosterManager::BoosterList& BoosterManager::ListOf(BoosterCategory category) {
    switch (category) {
    case BoosterCategory::Global: return globalBoosters;
    case BoosterCategory::Player: return playerBoosters;
    case BoosterCategory::Map:
    case BoosterCategory::NA: break;
    }
    return mapBoosters;
}

// Leaves the active timer alone: the sweep has already taken it out of the list before calling.
// The booster must be owned by a shared_ptr, as those from CreateBooster are, or shared_from_this
// fails.
void BoosterManager::DeactivateBooster(Booster_Base& booster) {
    // Kept alive through its own end, after it left its list.
    const std::shared_ptr<Booster_Base> ending = booster.shared_from_this();
    // Pointers are compared, so just this object goes, not others of its type. It is gone before
    // the end code runs, so code called from there no longer finds it among the running boosters.
    std::erase(ListOf(booster.Category()), ending);
    switch (booster.Category()) {
    case BoosterCategory::Global: static_cast<Booster_Global_Base&>(booster).EndBooster(referenceManager->GlobalVariables()); break;
    case BoosterCategory::Player: {
        auto& playerBooster = static_cast<Booster_Player_Base&>(booster);
        playerBooster.EndBooster(*playerBooster.GetPlayer());
        break;
    }
    case BoosterCategory::Map:
    case BoosterCategory::NA: booster.EndBooster(); break;
    }
}

// Linear search in which the first match wins. Callers must handle null: the timer restore, for
// instance, drops a timer whose card is not found.
Card_Booster_SO* BoosterManager::GetBoosterSO(int id) const {
    for (Card_Booster_SO* card : AllBoosterCards_SO::Instance().BoosterCards())
        if (card->id == id) return card;
    VDebug::Log("Booster not found with Id", std::to_string(id));
    return nullptr;
}

Map_SO* BoosterManager::GetMapSO(int id) const {
    for (Map_SO* map : AllMaps_SO::Instance().Map_SOs())
        if (map->id == id) return map;
    VDebug::Log("Map not found with Id", std::to_string(id));
    return nullptr;
}

Card_Player_SO* BoosterManager::GetPlayerSO(int id) const {
    for (Card_Player_SO* player : AllPlayerCards_SO::Instance().PlayerCards())
        if (player->id == id) return player;
    VDebug::Log("Player not found with Id", std::to_string(id));
    return nullptr;
}

// Active timers stay untouched, so a booster of this card that is still running goes on to its
// normal end.
void BoosterManager::BoosterCooldownSkippedHandler(int boosterId) {
    if (!boosterTimersController) return;
    auto& cooldowns = boosterTimersController->BoosterCooldownTimers();
    std::erase_if(cooldowns, [boosterId](const auto& t) { return t->BoosterId == boosterId; });
    VDebug::Log("Cooldown skipped!, count", std::to_string(cooldowns.size()));
}

// The two calls differ in timing: used-up cooldowns are removed at once, while used-up boosters
// wait for the next sweep in Tick.
void BoosterManager::CheckBoostersForAFKTimeHandler(double afkTime) {
    if (!boosterTimersController) return;
    boosterTimersController->CheckBoosterTimersForAFKTime(afkTime);
    boosterTimersController->CheckBoosterCooldownTimersForAFKTime(afkTime);
}
