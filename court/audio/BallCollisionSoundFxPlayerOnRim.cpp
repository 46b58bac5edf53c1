#include "court/audio/BallCollisionSoundFxPlayerOnRim.h"

#include "economy/queries/CalculatorHelper_SO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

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
    auto [last, first] = hitTimes.try_emplace(contact.ball, now);
    if (!first) {
        if (now - last->second < kRetriggerSeconds) return;
        last->second = now;
    }
    const float volume = CalculatorHelper_SO::CollisionVelocityForSound(contact.relativeVelocity) + 0.2f;
    PlaySound(GetClipName(place->second), contact.point, volume, IsActivePlayersBall(contact.ballPlayerId));
}
