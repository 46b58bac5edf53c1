#include "court/audio/BallCollisionSoundFxPlayerOnRim.h"

#include "economy/queries/CalculatorHelper_SO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>

void BallCollisionSoundFxPlayerOnRim::OnEnable() { gameObject().SetTag("Hoop"); }

FxSoundType BallCollisionSoundFxPlayerOnRim::GetClipName(RimColliderPosition position) {
    switch (position) {
    case RimColliderPosition::Front: return FxSoundType::Ball_Hoop_Front;
    case RimColliderPosition::Middle: return FxSoundType::Ball_Hoop_Middle;
    case RimColliderPosition::Back: break;
    }
    return FxSoundType::Ball_Hoop_Back;
}

void BallCollisionSoundFxPlayerOnRim::OnBallContact(const BallContact& contact) {
    if (!contact.hasContactPoint) return;
    const auto place = collidersPositions.find(contact.thisCollider);
    if (place == collidersPositions.end()) return;

    const double now = engine::Time::time();
    const auto last = std::find_if(hitTimes.begin(), hitTimes.end(), [&](const auto& hit) { return hit.first == contact.ball; });
    if (last == hitTimes.end()) {
        hitTimes.emplace_back(contact.ball, now);
    } else {
        if (now - last->second < kRetriggerSeconds) return;
        last->second = now;
    }
    const float volume = CalculatorHelper_SO::CollisionVelocityForSound(contact.relativeVelocity) + 0.2f;
    PlaySound(GetClipName(place->second), contact.point, volume, IsActivePlayersBall(contact.ballPlayerId));
}
