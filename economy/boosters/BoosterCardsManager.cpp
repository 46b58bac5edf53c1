#include "economy/boosters/BoosterCardsManager.h"

#include "core/data/Card_Booster_SO.h"
#include "core/events/EventManager.h"
#include "engine/core/CallTrace.h"

void BoosterCardsManager::Init(ReferenceManager&) {
    engine::CallTrace::Mark("BoosterCardsManager::Init");
    OnDisable(); // a second Init must not count a win twice
    subscriptions_.Add(EventManager::OnIncreaseBoosterCardAmountByLoot, this, &BoosterCardsManager::IncreaseBoosterCardAmountByLootHandler);
}

void BoosterCardsManager::OnDisable() {
    subscriptions_.Clear();
}

void BoosterCardsManager::IncreaseBoosterCardAmountByLootHandler(Card_Booster_SO* card) {
    if (card) card->cardCount.ApplyChange(1);
}
