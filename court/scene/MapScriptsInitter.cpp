/*
 * Calls Init on the court scene's components in a fixed sequence when enabled. A link with no
 * object or no matching component is skipped, and the rest still start.
 */
#include "court/scene/MapScriptsInitter.h"

#include "core/data/Slot_SO.h"
#include "court/camera/DollyManager.h"
#include "court/ball/HoopManager.h"
#include "court/scene/MapReferenceManager.h"
#include "economy/queries/CalculatorHelper_SO.h"
#include "court/scene/MapSlotPositionsHolder.h"
#include "court/moneytext/MoneyTextSpawnPosition.h"
#include "court/audio/MapAmbianceSoundFX.h"
#include "engine/core/GameObject.h"

namespace {
// Null when the link is empty or its object lacks the component, so callers test a single pointer.
template <typename T>
T* ComponentOn(const engine::Handle<engine::GameObject>& link) {
    engine::GameObject* object = link.Get();
    return object ? object->GetComponent<T>() : nullptr;
}
} // namespace

void MapScriptsInitter::OnEnable() {
    if (auto* hoop = ComponentOn<HoopManager>(hoopManager)) hoop->Init();
    // Sends out the slot places, so it runs before the registry announces itself below.
    if (auto* slots = ComponentOn<MapSlotPositionsHolder>(mapSlotPositionsHolder)) slots->Init();
    if (auto* moneyPoint = ComponentOn<MoneyTextSpawnPosition>(moneyTextSpawnPosition)) moneyPoint->Init();
    if (auto* references = ComponentOn<MapReferenceManager>(mapReferenceManager)) references->Init();
    if (auto* ambiance = ComponentOn<MapAmbianceSoundFX>(mapAmbianceSoundFx)) ambiance->Init();
    // The camera starts at the first seated slot of the court, or its first slot.
    if (auto* dolly = ComponentOn<DollyManager>(dollyManager)) {
        const Slot_SO* slot = CalculatorHelper_SO::Instance().GetFirstAssignedSlotForActiveMap();
        // Index 0 is the fallback when no slot of the active court is assigned.
        dolly->Init(slot ? slot->Index() : 0);
    }
}
