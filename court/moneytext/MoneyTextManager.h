#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Subscriptions.h"

namespace engine {
class GameObject;
}
class Backboard;

// The floating amounts of the user's baskets above the hoop, with their money particles and, on a
// critical basket, the backboard flash; all spawned from pools and returned 1 s later. The court
// scene that is shown tells it where.
class MoneyTextManager : public engine::Component {
public:
    static constexpr float EffectLifetimeSeconds = 1;

    // The current court's money-text point (none until a court scene hands one over).
    engine::Handle<engine::GameObject> spawnPosition;
    // Templates, each kept in its own pool.
    engine::GameObject* moneyText = nullptr;
    engine::GameObject* moneyTextCritical = nullptr;
    engine::GameObject* moneyParticle = nullptr;
    engine::GameObject* moneyParticleCritical = nullptr;
    engine::GameObject* backboardCriticalParticle = nullptr;
    engine::Vector3 backboardParticlePosition;

    void Init();
    void OnDisable() override;

    void GetMapMoneyTextSpawnPositionOnSceneLoaded(engine::GameObject* transform);
    void EventManager_OnBackboardEnabled(Backboard* backboard);
    // Shows the amount of one basket.
    void OnBasket(double amount, bool isCritical);

private:
    void SpawnEffect(engine::GameObject* prefab, engine::Vector3 position);
    engine::Routine ReturnToPoolLater(engine::Handle<engine::GameObject> instance);
    engine::Quaternion FacingAwayFromCamera(engine::Vector3 position) const;

    engine::Subscriptions subscriptions_;
};
