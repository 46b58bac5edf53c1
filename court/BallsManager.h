#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Ball;
class ShootBasketIncome_Active;

// The ball pool of a court.
class BallsManager : public engine::Component {
public:
    void Tick(float deltaTime);

    // A ball for the shooter's throw, or null while the court cannot spawn one. No court has a ball
    // template yet, so no ball is spawned and the shooter throws nothing.
    virtual Ball* InstantiateBall(ShootBasketIncome_Active& shooter, engine::Vector3 errorVector, bool isCritical,
                                  bool isShortShoot, bool isLongShoot);
};
