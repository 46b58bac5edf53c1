#pragma once

#include "court/audio/BallCollisionSoundFxPlayer.h"
#include "engine/core/Subscriptions.h"

// The court floor: balls bounce on it by their speed, and the shooter's dribble (an animation
// event) bounces there too.
class BallCollisionSoundFxPlayerOnGround : public BallCollisionSoundFxPlayer {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnBallContact(const BallContact& contact) override;

    // The active player's ball bounced in its animation.
    void OnBallHitGroundFromAnimation(engine::Vector3 position);

    static FxSoundType GetClipName() { return FxSoundType::Ball_Ground_Parke; }

private:
    engine::Subscriptions subscriptions_;
};
