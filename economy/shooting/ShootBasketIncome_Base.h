#pragma once

#include "economy/players/ITickable.h"

class Card_Player_SO;
class DoubleVariable;
class FloatVariable;
class ReferenceManager;

// The shooting rhythm and the basket credit that every seated player shares, on the shown court
// (with a figure and real balls) or off-screen (instant plain baskets).
class ShootBasketIncome_Base : public ITickable {
public:
    static constexpr float _controlDurationInSeconds = 0.5f;
    static constexpr int criticalXPMultiplier = 2;

    ShootBasketIncome_Base(ReferenceManager& referenceManager, Card_Player_SO& playerSO);
    ~ShootBasketIncome_Base() override = default;
    ShootBasketIncome_Base(const ShootBasketIncome_Base&) = delete;
    ShootBasketIncome_Base& operator=(const ShootBasketIncome_Base&) = delete;

    virtual void Idle() = 0;
    virtual void BounceIdle() = 0;
    virtual void Shoot() = 0;
    virtual void FastShoot(float animationSpeed) = 0;
    // The rhythm check, every 0.5 s of accumulated frame time.
    void Tick(float deltaTime) override;
    // A scored ball of this player.
    virtual void OnBasket(bool isCritical, bool isHoopTouched, bool isBackboardTouched);
    // Credits the basket's cash and XP.
    virtual void Income(bool isCritical, bool isHoopTouched, bool isBackboardTouched);

    float ShootWaitingTime() const { return shootWaitingTime; }

protected:
    // The cash of one basket, with its own draw of the contact factor when hoop or backboard was touched.
    double BasketAmount(bool isCritical, bool isHoopTouched, bool isBackboardTouched) const;
    bool IsUserControlled() const;

    ReferenceManager& referenceManager;
    Card_Player_SO& playerSO;
    // The card's boosted stat cells, read live.
    const FloatVariable& accuracy;
    const FloatVariable& speed; // seconds per shot
    const FloatVariable& criticalChance;
    const DoubleVariable& moneyPerShot;
    float shootWaitingTime = 0;
    float _controlTime = 0;
};
