#pragma once

#include "engine/core/Math.h"
#include "engine/core/Seam.h"

#include <cstdint>

class SilentBallSounds;

// The critical-shot sounds of the balls. Each is `AudioPlayer_SO::PlaySound(sound, Ball group,
// position, without lowering the music)` of the court's sound player, which installs itself here
// while it is connected to the game's sound; until one is installed the balls are silent.
class BallSounds : public engine::Seam<BallSounds, SilentBallSounds> {
public:
    // Sound and mixer-route values of the sound player's vocabulary.
    enum class Sound : std::uint8_t {
        Critical_Shoot = 82,
        Critical_Shoot_Ball_Flight = 83,
        Critical_Shoot_Score = 84,
        Critical_Shoot_Score_Flash = 85,
    };
    static constexpr int BallGroup = 1;
    // Names a playing sound (its sound controller); 0 is none.
    using SoundId = std::uint64_t;

    virtual ~BallSounds() = default;
    virtual SoundId PlayBallSound(Sound sound, engine::Vector3 position) = 0;
    // Moves a playing sound with its ball; nothing happens once it has finished.
    virtual void MoveSound(SoundId sound, engine::Vector3 position) = 0;
};

class SilentBallSounds final : public BallSounds {
public:
    SoundId PlayBallSound(Sound, engine::Vector3) override { return 0; }
    void MoveSound(SoundId, engine::Vector3) override {}
};
