#include "economy/shooting/ShootBasketIncome_Base.h"

#include "core/bootstrap/ReferenceManager.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/CurrencyManager_SO.h"
#include "core/data/EconomyVariables_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "economy/level/LevelManager.h"
#include "economy/players/PlayersManager.h"
#include "engine/platform/Random.h"

ShootBasketIncome_Base::ShootBasketIncome_Base(ReferenceManager& referenceManager, Card_Player_SO& playerSO)
    : referenceManager(referenceManager),
      playerSO(playerSO),
      accuracy(playerSO.boostedStatValues.accuracy),
      speed(playerSO.boostedStatValues.speed),
      criticalChance(playerSO.boostedStatValues.criticalChance),
      moneyPerShot(playerSO.boostedStatValues.moneyPerShot) {
    // A random phase per player, so that the seated players do not all shoot in step.
    const float offset = engine::Random::Range(-0.5f, 0.5f);
    _controlTime = -offset;
    shootWaitingTime = -offset;
}

bool ShootBasketIncome_Base::IsUserControlled() const {
    return referenceManager.PlayersManager().ActivePlayer == &playerSO;
}

void ShootBasketIncome_Base::Tick(float deltaTime) {
    shootWaitingTime += deltaTime;
    _controlTime += deltaTime;
    if (_controlTime < _controlDurationInSeconds) return;
    _controlTime = 0;

    const float s = speed.Value();
    const float w = shootWaitingTime;
    // The player the user controls shoots on taps and swipes only.
    if (w >= s && s >= 1 && !IsUserControlled()) {
        Shoot();
        shootWaitingTime = 0;
    } else if (w >= s && !IsUserControlled()) {
        FastShoot(1 + (s - 5) * -0.05f);
        shootWaitingTime = 0;
    } else if (w < 0.7f * s && s > 1.5f) {
        BounceIdle();
    }
}

void ShootBasketIncome_Base::OnBasket(bool isCritical, bool isHoopTouched, bool isBackboardTouched) {
    Income(isCritical, isHoopTouched, isBackboardTouched);
}

double ShootBasketIncome_Base::BasketAmount(bool isCritical, bool isHoopTouched, bool isBackboardTouched) const {
    // A ball that rattled in earns a little less than a clean one.
    const double contactFactor =
        (isHoopTouched || isBackboardTouched) ? static_cast<double>(engine::Random::Range(0.92f, 0.95f)) : 1.0;
    const double boosterMoneyMultiplier = GlobalVariablesHolder_SO::Instance().boosterMoneyMultiplier.Value();
    double cash = contactFactor * (moneyPerShot.Value() * boosterMoneyMultiplier);
    if (isCritical) cash *= static_cast<double>(EconomyVariables_SO::Instance().critMultiplier);
    return cash;
}

void ShootBasketIncome_Base::Income(bool isCritical, bool isHoopTouched, bool isBackboardTouched) {
    CurrencyManager_SO::Instance().AddCash(BasketAmount(isCritical, isHoopTouched, isBackboardTouched));
    referenceManager.LevelManager().AddXp(isCritical ? criticalXPMultiplier : 1);
}
