/*
 * Turns animation callbacks into sounds at the model's place. Four of them only raise an
 * AudioEventManager event and leave the choice of sound to its listeners; the heavy step goes
 * straight to the audio player.
 */
#include "court/audio/DunkSoundsController.h"

#include "court/audio/AudioEventManager.h"
#include "court/audio/AudioPlayer_SO.h"
#include "engine/core/GameObject.h"

namespace {
// Without a transform the component's own object gives the place, so mTransform may stay null.
engine::Vector3 PlaceOf(const engine::GameObject* transform, const engine::GameObject& fallback) {
    return (transform ? *transform : fallback).WorldPosition();
}
} // namespace

void DunkSoundsController::OnPlayFootStepSound() {
    AudioEventManager::FootStepFromAnimation(PlaceOf(mTransform, gameObject()));
}

void DunkSoundsController::OnPlayBallHitGroundSound() {
    AudioEventManager::BallHitGroundFromAnimation(PlaceOf(mTransform, gameObject()));
}

void DunkSoundsController::OnPlayDunkSound() { AudioEventManager::DunkAnimation(PlaceOf(mTransform, gameObject())); }

void DunkSoundsController::OnPlayDunkReleaseSound() {
    AudioEventManager::DunkReleaseAnimation(PlaceOf(mTransform, gameObject()));
}

void DunkSoundsController::OnPlayHeavyFootStepSound() {
    AudioPlayer_SO::Instance().PlaySound(FxSoundType::HeavyStep, FxSoundGroup::Dunk, PlaceOf(mTransform, gameObject()),
                                         false);
}
