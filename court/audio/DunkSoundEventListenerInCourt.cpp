/*
 * Listens to the animation sound events of AudioEventManager while enabled and plays each one at
 * the position it carries. Awake settles the foot and ball sounds from the floor material, and the
 * handlers read those stored choices. The dunk and release sounds are the same on either floor.
 */
#include "court/audio/DunkSoundEventListenerInCourt.h"

#include "court/audio/AudioEventManager.h"
#include "court/audio/AudioPlayer_SO.h"

void DunkSoundEventListenerInCourt::Awake() {
    // Feet sound the same on either floor; the ball does not.
    playerFootFXSoundType = FxSoundType::Player_Ground_Touch_Beton;
    // Concrete picks Ball_Ground_Beton; every other value, not just Parquet, falls to
    // Ball_Ground_Parke.
    ballGroundCollisionFXSoundType =
        groundMaterial == GroundMaterial::Concrete ? FxSoundType::Ball_Ground_Beton : FxSoundType::Ball_Ground_Parke;
}

void DunkSoundEventListenerInCourt::OnEnable() {
    subscriptions_.Add(AudioEventManager::OnBallHitGroundFromAnimation, this, &DunkSoundEventListenerInCourt::OnBallHitGround);
    subscriptions_.Add(AudioEventManager::OnFootStepFromAnimation, this, &DunkSoundEventListenerInCourt::OnFootStep);
    subscriptions_.Add(AudioEventManager::OnDunkAnimation, this, &DunkSoundEventListenerInCourt::OnDunk);
    subscriptions_.Add(AudioEventManager::OnDunkReleaseAnimation, this, &DunkSoundEventListenerInCourt::OnDunkRelease);
}

void DunkSoundEventListenerInCourt::OnDisable() {
    // Pairs with OnEnable: without this, enabling again would subscribe a second time and each
    // event would play its sound twice.
    subscriptions_.Clear();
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
