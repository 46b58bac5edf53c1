#pragma once

#include "court/figures/FigureSounds.h"

class AudioPlayer_SO;

// The figures' sounds: played by the sound player on the Player route, and the animated ball's
// bounce handed to the court's ground sound through the audio hub.
class AudioPlayerFigureSounds final : public FigureSounds {
public:
    explicit AudioPlayerFigureSounds(AudioPlayer_SO& player) : player_(player) {}

    void PlayPlayerSound(Sound sound, engine::Vector3 position) override;
    void BallHitGroundFromAnimation(engine::Vector3 position) override;

private:
    AudioPlayer_SO& player_;
};
