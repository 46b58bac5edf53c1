/*
 * Spawns the pooled effects of a basket at a point that the shown court supplies. Init subscribes
 * to the events that deliver the hoop and backboard positions and creates the pools; OnBasket then
 * reads those positions. Each effect goes back to its pool by a timer, run either by its own
 * MoneyText or by this manager.
 */
#include "court/moneytext/MoneyTextManager.h"

#include "core/events/EventManager.h"
#include "court/ball/Backboard.h"
#include "court/moneytext/MoneyText.h"
#include "court/scene/ObjectPools.h"
#include "engine/core/CallTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace {
// Effects of one template showing at once: those of a few baskets in a row.
constexpr std::size_t kPooledEffects = 8;
} // namespace

void MoneyTextManager::Init() {
    engine::CallTrace::Mark("MoneyTextManager::Init");
    // Subscribed before the pool check, so the positions are still recorded when no pools are
    // installed.
    subscriptions_.Add(EventManager::OnSendMapMoneyTextSpawnPositionOnSceneLoaded, this,
                       &MoneyTextManager::GetMapMoneyTextSpawnPositionOnSceneLoaded);
    subscriptions_.Add(EventManager::OnBackboardEnabled, this, &MoneyTextManager::EventManager_OnBackboardEnabled);
    ObjectPools* pools = ObjectPools::Installed();
    if (!pools) {
        engine::Log::Warning("MoneyTextManager: no object pools, baskets show no money text");
        return;
    }
    for (engine::GameObject* prefab : {moneyText, moneyTextCritical, moneyParticle, moneyParticleCritical, backboardCriticalParticle})
        if (prefab) pools->CreatePool(*prefab, kPooledEffects);
}

void MoneyTextManager::OnDisable() {
    subscriptions_.Clear();
}

void MoneyTextManager::GetMapMoneyTextSpawnPositionOnSceneLoaded(engine::GameObject* transform) { spawnPosition = transform; }

void MoneyTextManager::EventManager_OnBackboardEnabled(Backboard* backboard) {
    if (backboard) backboardParticlePosition = backboard->CriticalBackboardParticlePosition();
}

engine::Quaternion MoneyTextManager::FacingAwayFromCamera(engine::Vector3 position) const {
    // The text's forward points away from the camera, so it reads towards the viewer.
    const engine::GameObject* camera = scene().FindWithTag("MainCamera");
    // With the camera at z = -10 and the text at z = 0, forward is +z, away from the viewer.
    // Without a tagged camera the text keeps the identity rotation.
    return camera ? engine::Quaternion::LookRotation(position - camera->WorldPosition()) : engine::Quaternion::Identity();
}

void MoneyTextManager::OnBasket(double amount, bool isCritical) {
    // The point is gone with its court scene until the next court hands over its own.
    const engine::GameObject* point = spawnPosition.Get();
    ObjectPools* pools = ObjectPools::Installed();
    if (!point || !pools) return;
    const engine::Vector3 position = point->WorldPosition();

    if (engine::GameObject* prefab = isCritical ? moneyTextCritical : moneyText)
        if (engine::GameObject* text = pools->Spawn(*prefab, position, FacingAwayFromCamera(position))) {
            // A MoneyText starts its own return timer in Init, so the manager's timer is started
            // only for a template without that component; otherwise the instance would be
            // despawned twice.
            if (MoneyText* moneyTextComponent = text->GetComponent<MoneyText>())
                moneyTextComponent->Init(amount);
            else
                StartRoutine(ReturnToPoolLater(text));
        }
    SpawnEffect(isCritical ? moneyParticleCritical : moneyParticle, position);
    if (isCritical) SpawnEffect(backboardCriticalParticle, backboardParticlePosition);
}

void MoneyTextManager::SpawnEffect(engine::GameObject* prefab, engine::Vector3 position) {
    if (!prefab) return;
    // The pools are used unchecked because OnBasket, the only caller, has already returned if none
    // are installed.
    engine::GameObject* effect = ObjectPools::Installed()->Spawn(*prefab, position, engine::Quaternion::Identity());
    if (effect) StartRoutine(ReturnToPoolLater(effect));
}

engine::Routine MoneyTextManager::ReturnToPoolLater(engine::Handle<engine::GameObject> instance) {
    co_await engine::Seconds{EffectLifetimeSeconds};
    ObjectPools* pools = ObjectPools::Installed();
    // The instance may be destroyed during the wait, for example with its scene, so the handle is
    // resolved again here.
    if (engine::GameObject* live = instance.Get(); live && pools) pools->Despawn(*live);
}
