/*
 * Plays one booster sound, placed on the court or flat; Start keeps the controller that OnDisable
 * needs to stop that same sound.
 */
#include "court/audio/BoosterSoundController.h"

#include "court/audio/AudioPlayer_SO.h"
#include "engine/core/GameObject.h"

void BoosterSoundController::Start() {
    AudioPlayer_SO& audio = AudioPlayer_SO::Instance();
    playing_ = soundFxPlacement == SoundFXPlacement::Court
                   ? audio.PlaySound(boosterType, FxSoundGroup::Boosters, gameObject().WorldPosition(), true)
                   : audio.PlaySound(boosterType, FxSoundGroup::Booster_UI, true);
}

void BoosterSoundController::OnDisable() { playing_.Stop(); }
