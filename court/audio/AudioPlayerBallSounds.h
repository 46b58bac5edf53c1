#pragma once

#include "court/ball/BallSounds.h"
#include "engine/audio/SoundPool.h"

#include <array>
#include <cstddef>

class AudioPlayer_SO;

// The balls' critical-shot sounds, played by the sound player on the Ball route. The last few
// sounds are remembered so that a flight sound can follow its ball.
class AudioPlayerBallSounds final : public BallSounds {
public:
    // More than the critical balls that can fly at once.
    static constexpr std::size_t kRemembered = 16;

    explicit AudioPlayerBallSounds(AudioPlayer_SO& player) : player_(player) {}

    SoundId PlayBallSound(Sound sound, engine::Vector3 position) override;
    void MoveSound(SoundId sound, engine::Vector3 position) override;

private:
    struct Played {
        SoundId id = 0;
        engine::SoundController controller;
    };

    AudioPlayer_SO& player_;
    std::array<Played, kRemembered> played_{};
    SoundId lastId_ = 0;
};
