/*
 * Hands this court's ambiance clip to the shared audio player.
 */
#include "court/audio/MapAmbianceSoundFX.h"

#include "court/audio/AudioPlayer_SO.h"

void MapAmbianceSoundFX::Init() { AudioPlayer_SO::Instance().PlayCourtAmbianceSound(clipName); }
