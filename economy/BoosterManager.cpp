#include "economy/BoosterManager.h"

#include "core/bootstrap/ReferenceManager.h"
#include "core/data/AllBoosterCards_SO.h"
#include "core/data/AllMaps_SO.h"
#include "core/data/AllPlayerCards_SO.h"
#include "core/data/Card_Booster_SO.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/Map_SO.h"
#include "core/events/EventManager.h"
#include "core/save/SaveManager.h"
#include "core/text/VDebug.h"
#include "economy/boosters/BoosterTimer.h"
#include "economy/boosters/BoosterTimersController.h"
#include "engine/core/CallTrace.h"

#include <algorithm>
#include <string>

BoosterManager::BoosterManager() = default;
BoosterManager::~BoosterManager() { Unsubscribe(); }

void BoosterManager::Init(ReferenceManager& refs) {
    engine::CallTrace::Mark("BoosterManager::Init");
    referenceManager = &refs;
    boosterTimersController = std::make_unique<BoosterTimersController>(*this, refs.GlobalVariables());
    Unsubscribe(); // a second Init must not serve a request twice
    EventManager::OnUseGlobalBooster.Subscribe(this, &BoosterManager::ActivateGlobalBooster);
    EventManager::OnUseMapBooster.Subscribe(this, &BoosterManager::ActivateMapBooster);
    EventManager::OnUsePlayerBooster.Subscribe(this, &BoosterManager::ActivatePlayerBooster);
    EventManager::OnBoosterCooldownSkipped.Subscribe(this, &BoosterManager::BoosterCooldownSkippedHandler);
    EventManager::OnCheckBoostersForAFKTime.Subscribe(this, &BoosterManager::CheckBoostersForAFKTimeHandler);
}

void BoosterManager::OnDisable() { Unsubscribe(); }

void BoosterManager::Unsubscribe() {
    EventManager::OnUseGlobalBooster.Unsubscribe(this, &BoosterManager::ActivateGlobalBooster);
    EventManager::OnUseMapBooster.Unsubscribe(this, &BoosterManager::ActivateMapBooster);
    EventManager::OnUsePlayerBooster.Unsubscribe(this, &BoosterManager::ActivatePlayerBooster);
    EventManager::OnBoosterCooldownSkipped.Unsubscribe(this, &BoosterManager::BoosterCooldownSkippedHandler);
    EventManager::OnCheckBoostersForAFKTime.Unsubscribe(this, &BoosterManager::CheckBoostersForAFKTimeHandler);
}

void BoosterManager::InitStart() {
    engine::CallTrace::Mark("BoosterManager::InitStart");
    if (boosterTimersController) boosterTimersController->CheckSavedTimers();
}

void BoosterManager::Tick(float unscaledDeltaTime) {
    engine::CallTrace::Mark("BoosterManager::Tick");
    if (boosterTimersController) boosterTimersController->Tick(unscaledDeltaTime);
}

void BoosterManager::ActivateGlobalBooster(Card_Booster_SO* card) { StartBooster(card, nullptr, nullptr, StartCause::Use); }
void BoosterManager::ActivateMapBooster(Card_Booster_SO* card, Map_SO* map) { StartBooster(card, map, nullptr, StartCause::Use); }
void BoosterManager::ActivatePlayerBooster(Card_Booster_SO* card, Card_Player_SO* player) {
    StartBooster(card, nullptr, player, StartCause::Use);
}
void BoosterManager::RestartBooster(Card_Booster_SO& card, Map_SO* map, Card_Player_SO* player) {
    StartBooster(&card, map, player, StartCause::Restore);
}

void BoosterManager::StartBooster(Card_Booster_SO* card, Map_SO* map, Card_Player_SO* player, StartCause cause) {
    if (!card || !boosterTimersController) return;
    BoosterTimersController& timers = *boosterTimersController;
    const BoosterCategory category = Card_Booster_SO::CategoryOf(card->boosterType);
    if ((category == BoosterCategory::Map && !map) || (category == BoosterCategory::Player && !player) || category == BoosterCategory::NA) {
        VDebug::LogError("Booster has no target for its category, not started, Id", std::to_string(card->id));
        return;
    }
    if (category != BoosterCategory::Map) map = nullptr;
    if (category != BoosterCategory::Player) player = nullptr;

    if (cause == StartCause::Use) {
        const BoosterTimerType kind = category == BoosterCategory::Map      ? BoosterTimerType::MapBoosterTimer
                                      : category == BoosterCategory::Player ? BoosterTimerType::PlayerBoosterTimer
                                                                            : BoosterTimerType::GlobalBoosterTimer;
        const int targetId = map ? map->id : player ? player->id : 0;
        // A second start would apply the boost again with no timer left to take it back.
        if (timers.FindBoosterTimer(kind, card->id, targetId)) {
            VDebug::LogWarning("Booster is already running on this target, start refused, Id", std::to_string(card->id));
            return;
        }
        if (player) {
            for (const auto& t : timers.BoosterTimers()) {
                if (t->TimerType() != BoosterTimerType::PlayerBoosterTimer || t->TargetId() != player->id) continue;
                const Card_Booster_SO* running = GetBoosterSO(t->BoosterId);
                if (running && running->boosterType == card->boosterType) {
                    VDebug::LogError("Aynı oyuncuya ait zaten player boosterı aktif!!!!!!!");
                    break;
                }
            }
        }
        if (map)
            timers.CreateMapBoosterTimer(*card, *map);
        else if (player)
            timers.CreatePlayerBoosterTimer(*card, *player);
        else
            timers.CreateGlobalBoosterTimer(*card);
        if (card->cardCount.Value() > 0) card->cardCount.SetValue(card->cardCount.Value() - 1);
        // The cooldown exists before the flushed save, so a kill right after a use cannot lose it.
        if (map)
            timers.CreateMapBoosterCooldownTimer(*card, *map);
        else if (player)
            timers.CreatePlayerBoosterCooldownTimer(*card, *player);
        else
            timers.CreateGlobalBoosterCooldownTimer(*card);
        SaveManager::SaveBoosterData(false);
        SaveManager::SaveBoosterTimers(true);
    }

    if (map)
        EventManager::MapBoosterStarted(card, map);
    else if (player)
        EventManager::PlayerBoosterStarted(card, player);
    else
        EventManager::GlobalBoosterStarted(card);
    EventManager::BoosterStarted(card);
}

void BoosterManager::DeactivateBooster(const BoosterTimer& timer) {
    Card_Booster_SO* card = GetBoosterSO(timer.BoosterId);
    switch (timer.TimerType()) {
    case BoosterTimerType::GlobalBoosterTimer: EventManager::GlobalBoosterEnded(); break;
    case BoosterTimerType::MapBoosterTimer:
        if (Map_SO* map = GetMapSO(timer.TargetId())) EventManager::MapBoosterEnded(map);
        break;
    case BoosterTimerType::PlayerBoosterTimer:
        if (Card_Player_SO* player = GetPlayerSO(timer.TargetId())) EventManager::PlayerBoosterEnded(player);
        break;
    }
    if (card) EventManager::BoosterEnded(card);
}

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

void BoosterManager::BoosterCooldownSkippedHandler(int boosterId) {
    if (!boosterTimersController) return;
    auto& cooldowns = boosterTimersController->BoosterCooldownTimers();
    std::erase_if(cooldowns, [boosterId](const auto& t) { return t->BoosterId == boosterId; });
    VDebug::Log("Cooldown skipped!, count", std::to_string(cooldowns.size()));
}

void BoosterManager::CheckBoostersForAFKTimeHandler(double afkTime) {
    if (!boosterTimersController) return;
    boosterTimersController->CheckBoosterTimersForAFKTime(afkTime);
    boosterTimersController->CheckBoosterCooldownTimersForAFKTime(afkTime);
}
