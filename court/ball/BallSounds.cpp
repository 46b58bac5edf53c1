/*
 * Hands out the installed sound sink, or a silent one whose zero id means that no sound is
 * playing.
 */
#include "court/ball/BallSounds.h"

namespace {

class SilentBallSounds final : public BallSounds {
public:
    SoundId PlayBallSound(Sound, engine::Vector3) override { return 0; }
    void MoveSound(SoundId, engine::Vector3) override {}
};

SilentBallSounds silent;
BallSounds* installed = nullptr;

} // namespace

BallSounds& BallSounds::Current() { return installed ? *installed : silent; }

// Null brings the silent sink back.
void BallSounds::Install(BallSounds* sounds) { installed = sounds; }
