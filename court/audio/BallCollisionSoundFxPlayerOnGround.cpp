#include "court/audio/BallCollisionSoundFxPlayerOnGround.h"

#include "court/audio/AudioEventManager.h"
#include "economy/queries/CalculatorHelper_SO.h"

void BallCollisionSoundFxPlayerOnGround::OnEnable() {
    subscriptions_.Add(AudioEventManager::OnBallHitGroundFromAnimation, this, &BallCollisionSoundFxPlayerOnGround::OnBallHitGroundFromAnimation);
}

void BallCollisionSoundFxPlayerOnGround::OnDisable() { subscriptions_.Clear(); }

void BallCollisionSoundFxPlayerOnGround::OnBallContact(const BallContact& contact) {
    if (!contact.hasContactPoint) return;
    PlaySound(GetClipName(), contact.point, CalculatorHelper_SO::CollisionVelocityForSound(contact.relativeVelocity),
              IsActivePlayersBall(contact.ballPlayerId));
}

void BallCollisionSoundFxPlayerOnGround::OnBallHitGroundFromAnimation(engine::Vector3 position) {
    PlaySound(GetClipName(), position, 1, true);
}
