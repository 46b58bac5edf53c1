/*
 * Starts the crowd's sound at this object's position and keeps its controller, so that OnDisable
 * stops this crowd's own sound.
 */
#include "court/audio/SpectatorSoundFxPlayer.h"

#include "court/audio/AudioPlayer_SO.h"
#include "engine/core/GameObject.h"

void SpectatorSoundFxPlayer::Start() {
    audioController = AudioPlayer_SO::Instance().PlaySound(spectatorClipName, FxSoundGroup::Spectators,
                                                           gameObject().WorldPosition(), false);
}

void SpectatorSoundFxPlayer::OnDisable() { audioController.Stop(); }
