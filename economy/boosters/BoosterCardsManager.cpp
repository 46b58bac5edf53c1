#include "economy/boosters/BoosterCardsManager.h"

#include "core/data/Card_Booster_SO.h"
#include "core/events/EventManager.h"
#include "engine/core/CallTrace.h"

BoosterCardsManager::~BoosterCardsManager() { OnDisable(); }

void BoosterCardsManager::Init(ReferenceManager&) {
    engine::CallTrace::Mark("BoosterCardsManager::Init");
    OnDisable(); // a second Init must not count a win twice
    EventManager::OnIncreaseBoosterCardAmountByLoot.Subscribe(this, &BoosterCardsManager::IncreaseBoosterCardAmountByLootHandler);
}

void BoosterCardsManager::OnDisable() {
    EventManager::OnIncreaseBoosterCardAmountByLoot.Unsubscribe(this, &BoosterCardsManager::IncreaseBoosterCardAmountByLootHandler);
}

void BoosterCardsManager::IncreaseBoosterCardAmountByLootHandler(Card_Booster_SO* card) {
    if (card) card->cardCount.ApplyChange(1);
}
