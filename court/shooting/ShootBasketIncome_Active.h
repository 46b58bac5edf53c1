#pragma once

#include "economy/shooting/ShootBasketIncome_Base.h"
#include "economy/stats/PlayerAccuracyManager.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscriptions.h"

class Ball;
class BoolVariable;
class MapReferenceManager;
class PlayerAnimationController;
class Player_InCourt;
class Slot_SO;

enum class PlayerAnimationState : int { NA = 0, Idle = 1, TiredIdle = 2, BounceIdle = 3, Shoot = 4, FastShoot = 5, Throw = 6 };

// The shooting of a player's figure on the shown court: when it shoots (its rhythm, the user's
// taps and swipes), which animation it is in, whether a shot is critical and where the ball goes,
// and the cash and XP of its baskets. The animation state moves only through the clips' start
// events: a request sets its starting flag and fires the trigger, the clip's start clears it.
class ShootBasketIncome_Active final : public ShootBasketIncome_Base {
public:
    ShootBasketIncome_Active(Player_InCourt& playerInCourt, PlayerAnimationController* playerAnimationController,
                             MapReferenceManager& mapReferenceManager, Card_Player_SO& player,
                             ReferenceManager& referenceManager);
    ~ShootBasketIncome_Active() override;

    // Leaves the events (the figure is going).
    void DestroyThis();

    // The rhythm check, then the stamina check.
    void Tick(float deltaTime) override;
    void Idle() override;
    void BounceIdle() override;
    void Shoot() override;
    void FastShoot(float animationSpeed) override;
    void TiredIdle();
    // The base credit, and for the player the user controls the floating amount.
    void Income(bool isCritical, bool isHoopTouched, bool isBackboardTouched) override;

    void TappedHandler();
    void SlotSwitched(Slot_SO* slot);
    void NewPlayerAssignedToSlot(int slotId, int playerId, bool changeSlotAfterAssign);
    void OnPlayerBoosterEnded(Card_Player_SO* card);

    void OnIdleStarted();
    void OnTiredIdleStarted();
    void OnBounceIdleStarted();
    void OnShootStarted();
    void OnFastShootStarted();
    void OnThrowBall();

    bool IsActivePlayer() const { return isActivePlayer; }
    PlayerAnimationState AnimationState() const { return playerAnimationState; }
    Player_InCourt& PlayerInCourt() const { return playerInCourt; }
    PlayerAnimationController* AnimationController() const { return playerAnimationController; }
    Ball* LastBall() const { return ball; }

private:
    // The aim of this throw: the accuracy miss, or the swipe's outcome for the swiping user.
    struct Aim {
        engine::Vector3 errorVector;
        bool isShortShoot = false;
        bool isLongShoot = false;
    };
    Aim AimThrow();
    void StaminaCheck();
    bool IsBusyShooting() const;

    bool isActivePlayer = false;
    bool isIdleStarting = false;
    bool isTiredIdleStarting = false;
    bool isBounceIdleStarting = false;
    bool isShootStarting = false;
    bool isFastShootStarting = false;
    bool isThrowing = false;
    PlayerAnimationState playerAnimationState = PlayerAnimationState::NA;
    PlayerAnimationController* playerAnimationController;
    Player_InCourt& playerInCourt;
    engine::Handle<MapReferenceManager> mapReferenceManager;
    PlayerAccuracyManager accuracyManager;
    Ball* ball = nullptr;
    const BoolVariable* _isSwipeActive = nullptr;
    engine::Subscriptions subscriptions_;
};
