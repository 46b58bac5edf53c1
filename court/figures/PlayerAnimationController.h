#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <string_view>

namespace engine {
class GameObject;
}
class FigureAnimator;

// Drives the animation states of a player figure by named triggers. Everything does nothing while
// no animator is known.
class PlayerAnimationController : public engine::Component {
public:
    // The trigger names of the figure's animation graph.
    static constexpr std::string_view Idle = "Idle";
    static constexpr std::string_view BounceIdle = "BounceIdle";
    static constexpr std::string_view TiredIdle = "TiredIdle";
    static constexpr std::string_view BreakTiredIdle = "BreakTiredIdle";
    static constexpr std::string_view Shoot = "Shoot";
    static constexpr std::string_view FastShoot = "FastShoot";

    // The ball held in the animated hand: where balls are spawned and thrown from.
    engine::Handle<engine::GameObject> animatedBall;

    // Takes the animator of the model.
    void Init() { GetAnimator(); }
    void GetAnimator();
    FigureAnimator* Animator() const { return animator; }

    void TriggerIdle();
    void TriggerBounceIdle();
    void TriggerTiredIdle();
    void TriggerShoot();
    void TriggerFastShoot(float animationSpeed);
    void TriggerBreakTiredIdle();
    void ResetTriggerBreakTiredIdle();
    void ResetTriggerTiredIdle();
    void ResetSpeedToDefault();
    void PauseAnimator();
    void ContinueAnimator();

    // The animated ball's world position (the model's own while no ball is set).
    engine::Vector3 GetAnimatedBallPosition() const;
    engine::GameObject* GetAnimatedBallTransform() const { return animatedBall.Get(); }

private:
    void FireAtNormalSpeed(std::string_view trigger);

    FigureAnimator* animator = nullptr;
};
