#include "economy/shooting/ShootBasketIncome_Inactive.h"

#include "core/data/Card_Player_SO.h"

#include <algorithm>

void ShootBasketIncome_Inactive::Tick(float deltaTime) {
    FloatVariable& stamina = playerSO.stamina;
    stamina.SetValue(std::min(100.0f, stamina.Value() + IncresingStaminaAmountPerSecond * deltaTime));
    ShootBasketIncome_Base::Tick(deltaTime);
}

// Off-screen shots never miss, never touch the rim and are never critical.
void ShootBasketIncome_Inactive::Shoot() { OnBasket(false, false, false); }

void ShootBasketIncome_Inactive::FastShoot(float) { OnBasket(false, false, false); }
