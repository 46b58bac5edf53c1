#include "court/audio/DunkSoundEventListenerInCourt.h"

#include "court/audio/AudioEventManager.h"
#include "court/audio/AudioPlayer_SO.h"

void DunkSoundEventListenerInCourt::Awake() {
    // Feet sound the same on either floor; the ball does not.
    playerFootFXSoundType = FxSoundType::Player_Ground_Touch_Beton;
    ballGroundCollisionFXSoundType =
        groundMaterial == GroundMaterial::Concrete ? FxSoundType::Ball_Ground_Beton : FxSoundType::Ball_Ground_Parke;
}

void DunkSoundEventListenerInCourt::OnEnable() {
    AudioEventManager::OnBallHitGroundFromAnimation.Subscribe(this, &DunkSoundEventListenerInCourt::OnBallHitGround);
    AudioEventManager::OnFootStepFromAnimation.Subscribe(this, &DunkSoundEventListenerInCourt::OnFootStep);
    AudioEventManager::OnDunkAnimation.Subscribe(this, &DunkSoundEventListenerInCourt::OnDunk);
    AudioEventManager::OnDunkReleaseAnimation.Subscribe(this, &DunkSoundEventListenerInCourt::OnDunkRelease);
}

void DunkSoundEventListenerInCourt::OnDisable() {
    AudioEventManager::OnBallHitGroundFromAnimation.Unsubscribe(this);
    AudioEventManager::OnFootStepFromAnimation.Unsubscribe(this);
    AudioEventManager::OnDunkAnimation.Unsubscribe(this);
    AudioEventManager::OnDunkReleaseAnimation.Unsubscribe(this);
}

void DunkSoundEventListenerInCourt::OnBallHitGround(engine::Vector3 position) {
    AudioPlayer_SO::Instance().PlaySound(ballGroundCollisionFXSoundType, FxSoundGroup::Ball, position, false);
}

void DunkSoundEventListenerInCourt::OnFootStep(engine::Vector3 position) {
    AudioPlayer_SO::Instance().PlaySound(playerFootFXSoundType, FxSoundGroup::Player, position, false);
}

void DunkSoundEventListenerInCourt::OnDunk(engine::Vector3 position) {
    AudioPlayer_SO::Instance().PlaySound(FxSoundType::Dunk, FxSoundGroup::Dunk, position, false);
}

void DunkSoundEventListenerInCourt::OnDunkRelease(engine::Vector3 position) {
    AudioPlayer_SO::Instance().PlaySound(FxSoundType::DunkRelease, FxSoundGroup::Dunk, position, false);
}
