#pragma once

#include "engine/core/Component.h"

#include <string_view>

class Player_InCourt;

// Receives the animation events of a figure's clips on the animated model: the shot phases and the
// ball release go to the figure's driver, footsteps, breath, hand and ball-bounce to the sounds.
// The clips name these operations, so the names are part of the animation data.
class PlayerAnimationEventController : public engine::Component {
public:
    Player_InCourt* playerInCourt = nullptr;

    // Calls the operation a clip event names; false for a name this controller does not know.
    bool OnAnimationEvent(std::string_view name);

    void OnIdleStarted();
    void OnTiredIdleStarted();
    void OnBounceIdleStarted();
    void OnShootStarted();
    void OnFastShootStarted();
    void OnThrowBall();
    // Sounds, for the player the user controls only.
    void OnBallHitGroundFromAnimation();
    void OnGroundTouch();
    void OnGroundTouchBreath();
    void OnShootHandSound();

private:
    bool IsActivePlayer() const;
};
