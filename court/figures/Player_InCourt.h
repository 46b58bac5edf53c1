#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscriptions.h"

#include <memory>

class Card_Player_SO;
class MapReferenceManager;
class PlayerAnimationController;
class ReferenceManager;
class ShootBasketIncome_Active;

// The root of a player's figure on the shown court: the player's stamina and tapping state, the
// pause during the mini-games, and the shooting driver that makes the figure shoot and earn.
class Player_InCourt : public engine::Component {
public:
    static constexpr float MaxStamina = 100;
    static constexpr float IncresingStaminaAmountPerSecond = 5;
    static constexpr float InactiveIncresingStaminaAmountPerSecond = 0.35f;
    static constexpr float DecresingStaminaAmountPerSecond = 5;
    static constexpr float TiredIncreasingStaminaAmountPerSecond = 1.25f;
    static constexpr float MaxTappingTimer = 3;

    // The figure model's animation controller; found on the model when the model does not link it.
    PlayerAnimationController* playerAnimationController = nullptr;

    Player_InCourt();
    ~Player_InCourt() override;

    // Starts the figure of a seated player on the shown court: its events, and its driver once the
    // court's references are known.
    void Init(Card_Player_SO& player, ReferenceManager& referenceManager);
    void OnDisable() override;
    void OnDestroy() override;

    // Creates the driver with the court's references, once per figure. Until a court has announced
    // its references the figure waits for the announcement.
    void GetMapReferenceManagerAndInitShootBasketIncome(MapReferenceManager* mapReferenceManager);

    void Tick(float deltaTime);
    // One counted tap of this player.
    void OnTapped();

    bool CheckStaminaIsEnough() const;
    bool CheckStaminaIsLow() const;
    bool CheckStaminaIsEmpty() const;
    bool CheckStaminaIsChangedLargely() const;
    void SetStaminaUseState(bool value) { isStaminaUsing = value; }

    bool IsActivePlayer() const { return isActivePlayer; }
    float Stamina() const;
    // Clamped to 0..100.
    void Stamina(float value);

    // Animation events of the figure's clips, passed to the driver.
    void OnIdleStarted();
    void OnTiredIdleStarted();
    void OnBounceIdleStarted();
    void OnShootStarted();
    void OnFastShootStarted();
    void OnThrowBall();

    ShootBasketIncome_Active* ShootBasketIncomeActive() const { return shootBasketIncomeActive.get(); }
    Card_Player_SO* Player() const { return player; }
    bool IsStaminaUsing() const { return isStaminaUsing; }
    bool IsOnTappingMode() const { return isOnTappingMode; }
    float TappingTimer() const { return tappingTimer; }
    bool IsDunk() const { return isDunk; }

private:
    void StartDunk();
    void DunkAnimationFinished();
    void StartFreeStyle();
    void FreeStyleAnimationFinished();
    void ActivePlayerChanged(Card_Player_SO* card);

    bool isStaminaUsing = false;
    bool isOnTappingMode = false;
    float tappingTimer = 0;
    ReferenceManager* referenceManager = nullptr;
    Card_Player_SO* player = nullptr;
    std::unique_ptr<ShootBasketIncome_Active> shootBasketIncomeActive;
    engine::Handle<MapReferenceManager> mapReferenceManager;
    bool isActivePlayer = false;
    float previousStamina = 0;
    bool isDunk = false;
    engine::Subscriptions subscriptions_;
    engine::Subscriptions courtWait_; // until the shown court's reference manager is known
};
