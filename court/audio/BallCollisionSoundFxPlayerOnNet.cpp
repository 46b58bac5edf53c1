#include "court/audio/BallCollisionSoundFxPlayerOnNet.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

void BallCollisionSoundFxPlayerOnNet::OnEnable() { position = gameObject().WorldPosition(); }

FxSoundType BallCollisionSoundFxPlayerOnNet::GetClipName() const {
    return rimNetMaterial == RimNetMaterial::Chain ? FxSoundType::Ball_RimNet_Zincir : FxSoundType::Ball_RimNet_Normal;
}

void BallCollisionSoundFxPlayerOnNet::OnBallEntered(int ballPlayerId) {
    PlaySound(GetClipName(), position, kVolume, IsActivePlayersBall(ballPlayerId));
}

void BallCollisionSoundFxPlayerOnNet::OnTriggerEnter(engine::Collider& other) {
    OnBallEntered(BallContact::ThrowerOf(other.attachedRigidbody()));
}
