/*
 * Answers where shots aim and passes the balls' colliders on to the net. Init subscribes to hoop
 * announcements and aim queries; an announced hoop supplies the cloth, and each add or remove then
 * hands that cloth the full list. OnDisable ends both subscriptions.
 */
#include "court/ball/HoopManager.h"

#include "core/events/EventManager.h"
#include "court/ball/Hoop.h"
#include "court/ball/NetCloth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>

void HoopManager::Init() {
    subscriptions_.Add(EventManager::OnHoopEnabled, this, &HoopManager::EventManager_OnHoopEnabled);
    subscriptions_.Add(EventManager::OnGetThrowTargetPosition, this, &HoopManager::EventManager_GetThrowTargetPosition);
    if (!throwTargetPosition) engine::Log::Error("HoopManager: no throw target, shots aim at the hoop manager itself");
}

void HoopManager::OnDisable() {
    subscriptions_.Clear();
}

engine::Vector3 HoopManager::GetThrowTargetPosition() const {
    const engine::GameObject* target = throwTargetPosition.Get();
    return target ? target->WorldPosition() : gameObject().WorldPosition();
}

engine::Vector3 HoopManager::EventManager_GetThrowTargetPosition() {
    const engine::Vector3 target = GetThrowTargetPosition();
    // Only the height is dropped: an aim point of (2, 3, 5) is answered as (2, 0, 5).
    return {target.x, 0, target.z};
}

// A null hoop clears the cloth, and UpdateColliders then does nothing.
void HoopManager::EventManager_OnHoopEnabled(Hoop* hoop) { hoopCloth = hoop ? hoop->Cloth() : nullptr; }

void HoopManager::AddToClothColliderList(engine::GameObject& capsuleCollider) {
    const engine::Handle<engine::GameObject> collider(&capsuleCollider);
    // A collider is listed once however often it is added, so one removal is enough to take it
    // out.
    if (std::find(capsuleColliders.begin(), capsuleColliders.end(), collider) == capsuleColliders.end())
        capsuleColliders.push_back(collider);
    UpdateColliders();
}

void HoopManager::RemoveFromClothColliderList(engine::GameObject& capsuleCollider) {
    std::erase(capsuleColliders, engine::Handle<engine::GameObject>(&capsuleCollider));
    UpdateColliders();
}

void HoopManager::UpdateColliders() {
    if (NetCloth* cloth = hoopCloth.Get()) cloth->SetCapsuleColliders(capsuleColliders);
}
