#include "court/MapScriptsInitter.h"

#include "core/data/Slot_SO.h"
#include "court/DollyManager.h"
#include "court/HoopManager.h"
#include "court/MapReferenceManager.h"
#include "economy/CalculatorHelper_SO.h"
#include "court/MapSlotPositionsHolder.h"
#include "court/MoneyTextSpawnPosition.h"
#include "court/audio/MapAmbianceSoundFX.h"
#include "engine/core/GameObject.h"

namespace {
template <typename T>
T* ComponentOn(const engine::Handle<engine::GameObject>& link) {
    engine::GameObject* object = link.Get();
    return object ? object->GetComponent<T>() : nullptr;
}
} // namespace

void MapScriptsInitter::OnEnable() {
    if (auto* hoop = ComponentOn<HoopManager>(hoopManager)) hoop->Init();
    if (auto* slots = ComponentOn<MapSlotPositionsHolder>(mapSlotPositionsHolder)) slots->Init();
    if (auto* moneyPoint = ComponentOn<MoneyTextSpawnPosition>(moneyTextSpawnPosition)) moneyPoint->Init();
    if (auto* references = ComponentOn<MapReferenceManager>(mapReferenceManager)) references->Init();
    if (auto* ambiance = ComponentOn<MapAmbianceSoundFX>(mapAmbianceSoundFx)) ambiance->Init();
    // The camera starts at the first seated slot of the court, or its first slot.
    if (auto* dolly = ComponentOn<DollyManager>(dollyManager)) {
        const Slot_SO* slot = CalculatorHelper_SO::Instance().GetFirstAssignedSlotForActiveMap();
        dolly->Init(slot ? slot->Index() : 0);
    }
}
