#pragma once

#include "engine/core/Math.h"
#include "engine/core/Seam.h"

#include <cstdint>

class SilentFigureSounds;

// The sounds of the figures on court: the player's footsteps, breath, hand and tired sounds and
// the ball bouncing in the animated hand. The court's sound player installs itself here while it
// is connected to the game's sound; until one is installed the figures are silent.
class FigureSounds : public engine::Seam<FigureSounds, SilentFigureSounds> {
public:
    // Sound and mixer-route values of the sound player's vocabulary.
    enum class Sound : std::uint8_t {
        Player_Ground_Touch_Beton = 16,
        Player_Ground_Touch_Breath = 17,
        Player_Shoot_Hand = 18,
        PlayerTired = 87,
    };
    static constexpr int PlayerGroup = 3;

    virtual ~FigureSounds() = default;
    // A sound of the Player route at a world position, without lowering the music.
    virtual void PlayPlayerSound(Sound sound, engine::Vector3 position) = 0;
    // The animation's ball touched the ground (the court's ground sound answers it).
    virtual void BallHitGroundFromAnimation(engine::Vector3 position) = 0;
};

class SilentFigureSounds final : public FigureSounds {
public:
    void PlayPlayerSound(Sound, engine::Vector3) override {}
    void BallHitGroundFromAnimation(engine::Vector3) override {}
};
