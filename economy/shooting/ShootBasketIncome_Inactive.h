#pragma once

#include "economy/shooting/ShootBasketIncome_Base.h"

// The income of a player seated on a court that is not shown: the same rhythm with no figure and
// no ball, every due shot an instant plain basket; stamina refills meanwhile.
class ShootBasketIncome_Inactive final : public ShootBasketIncome_Base {
public:
    static constexpr float IncresingStaminaAmountPerSecond = 5;

    using ShootBasketIncome_Base::ShootBasketIncome_Base;

    void Tick(float deltaTime) override;
    void Idle() override {}
    void BounceIdle() override {}
    void Shoot() override;
    void FastShoot(float animationSpeed) override;
};
