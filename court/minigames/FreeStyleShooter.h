#pragma once

#include "engine/core/Component.h"

class PlayerAnimationController;

// The freestyle player as its balls see it: the hand the ball leaves from and who hears of a basket.
// The freestyle player model's controller is one.
class FreeStyleShooter : public engine::Component {
public:
    // The model's animation controller (its animated ball is the release point), or none.
    virtual PlayerAnimationController* AnimationController() const = 0;
    // A freestyle ball scored.
    virtual void OnBasket() = 0;
};
