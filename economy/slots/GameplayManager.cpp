#include "economy/slots/GameplayManager.h"

#include "core/analytics/GameAnalytics.h"
#include "core/data/Slot_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "core/text/VDebug.h"
#include "economy/queries/CalculatorHelper_SO.h"
#include "engine/core/CallTrace.h"

#include <algorithm>

GameplayManager::GameplayManager() = default;
GameplayManager::~GameplayManager() = default;

void GameplayManager::Init(ReferenceManager& refs) {
    engine::CallTrace::Mark("GameplayManager::Init");
    referenceManager = &refs;
    subscriptions_.Clear();
    subscriptions_.Add(EventManager::OnMapLoadCompleted, this, &GameplayManager::MapChanged);
    subscriptions_.Add(EventManager::OnSwitchActiveSlot, this, &GameplayManager::SwitchActiveSlot);
    subscriptions_.Add(EventManager::OnAssignCharacterToSlotCompleted, this, &GameplayManager::CharacterAssignCompleted);
    subscriptions_.Add(EventManager::OnGetActiveSlot, this, &GameplayManager::GetActiveSlot);
    subscriptions_.Add(UIEventManager::OnSwitchPreviousPlayer, this, &GameplayManager::SwitchPreviousPlayerHandler);
    subscriptions_.Add(UIEventManager::OnSwitchNextPlayer, this, &GameplayManager::SwitchNextPlayerHandler);
}

void GameplayManager::OnDisable() { subscriptions_.Clear(); }

void GameplayManager::SwitchActiveSlot(int index) {
    slots = EventManager::GetAllSlotsOfTheActiveMap();
    if (index < 0 || static_cast<std::size_t>(index) >= slots.size()) {
        VDebug::LogError("No slot at index " + std::to_string(index) + " of the shown court", true);
        return;
    }
    activeSlot = slots[static_cast<std::size_t>(index)];
    EventManager::ActiveSlotSwitched(activeSlot);
    const auto seated = std::count_if(slots.begin(), slots.end(), [](const Slot_SO* s) { return s && s->AssignedPlayer(); });
    GameAnalytics::Current().LogPlayersInCourt(static_cast<int>(seated));
}

void GameplayManager::MapChanged(bool) {
    if (Slot_SO* first = CalculatorHelper_SO::Instance().GetFirstAssignedSlotForActiveMap())
        SwitchActiveSlot(first->Index());
}

void GameplayManager::CharacterAssignCompleted(int slotId, int, bool changeSlotAfterAssign) {
    if (!activeSlot || !changeSlotAfterAssign) return;
    for (const Slot_SO* slot : slots)
        if (slot && slot->Id() == slotId) {
            EventManager::SwitchActiveSlot(slot->Index());
            return;
        }
    VDebug::LogError("Böyle bir slot bulunamadı?\?!!");
}

int GameplayManager::FindOccupiedSlotIndex(const Slot_SO* currentSlot, int direction) const {
    const int n = static_cast<int>(slots.size());
    if (!currentSlot || n == 0) return -1;
    const int i = currentSlot->Index();
    for (int step = 1; step <= n; ++step) {
        const int k = ((i + direction * step) % n + n) % n;
        const Slot_SO* candidate = slots[static_cast<std::size_t>(k)];
        if (candidate && candidate->Index() != i && candidate->AssignedPlayer()) return candidate->Index();
    }
    return -1;
}

void GameplayManager::SwitchNextPlayerHandler(Slot_SO* currentSlot) {
    const int index = FindOccupiedSlotIndex(currentSlot, +1);
    if (index >= 0) EventManager::SwitchActiveSlot(index);
}

void GameplayManager::SwitchPreviousPlayerHandler(Slot_SO* currentSlot) {
    const int index = FindOccupiedSlotIndex(currentSlot, -1);
    if (index >= 0) EventManager::SwitchActiveSlot(index);
}
