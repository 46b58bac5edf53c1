#include "court/MapScriptsInitter.h"

#include "court/MapReferenceManager.h"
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
    if (auto* slots = ComponentOn<MapSlotPositionsHolder>(mapSlotPositionsHolder)) slots->Init();
    if (auto* moneyPoint = ComponentOn<MoneyTextSpawnPosition>(moneyTextSpawnPosition)) moneyPoint->Init();
    if (auto* references = ComponentOn<MapReferenceManager>(mapReferenceManager)) references->Init();
    if (auto* ambiance = ComponentOn<MapAmbianceSoundFX>(mapAmbianceSoundFx)) ambiance->Init();
}
