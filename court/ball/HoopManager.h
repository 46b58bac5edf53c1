#pragma once

#include "court/ball/NetCloth.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Subscriptions.h"

#include <vector>

namespace engine {
class GameObject;
}
class Hoop;

// The hoop of a court: the point every shot aims at, and the net's view of the balls in play.
class HoopManager : public engine::Component {
public:
    // The scene point at which shots aim.
    engine::Handle<engine::GameObject> throwTargetPosition;

    // Room for the colliders of every ball that can be out at once: a throw allocates nothing.
    static constexpr std::size_t kBallsAtOnce = 32;
    HoopManager() { capsuleColliders.reserve(kBallsAtOnce); }

    // From the court-scene start: follows hoop model swaps and answers the floor point under the aim.
    void Init();
    void OnDisable() override;

    // The balls' aim point in the world.
    engine::Vector3 GetThrowTargetPosition() const;

    void AddToClothColliderList(engine::GameObject& capsuleCollider);
    void RemoveFromClothColliderList(engine::GameObject& capsuleCollider);

    NetCloth* HoopCloth() const { return hoopCloth.Get(); }
    const std::vector<engine::Handle<engine::GameObject>>& CapsuleColliders() const { return capsuleColliders; }

private:
    void EventManager_OnHoopEnabled(Hoop* hoop);
    // The point on the floor under the aim point: figures and props turn towards it.
    engine::Vector3 EventManager_GetThrowTargetPosition();
    void UpdateColliders();

    engine::Handle<NetCloth> hoopCloth;
    std::vector<engine::Handle<engine::GameObject>> capsuleColliders;
    engine::Subscriptions subscriptions_;
};
