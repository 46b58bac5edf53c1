#pragma once

#include "court/audio/BallCollisionSoundFxPlayer.h"

enum class RimNetMaterial : std::int32_t { Chain = 0, Rope = 1 };

// The net sounds when a ball passes into its trigger, at the net's place.
class BallCollisionSoundFxPlayerOnNet : public BallCollisionSoundFxPlayer {
public:
    static constexpr float kVolume = 0.8f;

    RimNetMaterial rimNetMaterial = RimNetMaterial::Rope;
    engine::Vector3 position; // taken when enabled

    void OnEnable() override;
    // Something entered the net's trigger; ballPlayerId is the thrower of the ball on the entering
    // collider's body, or BallContact::kNoBall.
    void OnBallEntered(int ballPlayerId);
    // The physics notice: the ball is the one on the entering collider's body.
    void OnTriggerEnter(engine::Collider& other) override;

    FxSoundType GetClipName() const;
};
