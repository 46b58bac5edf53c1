/*
 * Carries a figure's shot from request to basket. The shooting rhythm and the user's taps ask for
 * an animation, the clip's start handler confirms the new state, and the throw event makes the
 * ball and throws it. A stamina check on each tick can send the figure to rest and bring it back.
 * A request is held off by its starting flag until the clip begins and by the animation state
 * after that, so a start handler that is not called blocks further requests of its kind.
 */
#include "court/shooting/ShootBasketIncome_Active.h"

#include "core/bootstrap/ReferenceManager.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/Slot_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "court/ball/Ball.h"
#include "court/ball/BallsManager.h"
#include "court/ball/HoopManager.h"
#include "court/scene/MapReferenceManager.h"
#include "court/moneytext/MoneyTextManager.h"
#include "court/figures/FigureSounds.h"
#include "court/figures/PlayerAnimationController.h"
#include "court/figures/Player_InCourt.h"
#include "economy/players/PlayersManager.h"
#include "court/shooting/SwipeShotAim.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Random.h"

ShootBasketIncome_Active::ShootBasketIncome_Active(Player_InCourt& figure, PlayerAnimationController* animationController,
                                                   MapReferenceManager& court, Card_Player_SO& card,
                                                   ReferenceManager& registry)
    : ShootBasketIncome_Base(registry, card),
      playerAnimationController(animationController),
      playerInCourt(figure),
      mapReferenceManager(&court),
      accuracyManager(card) {
    subscriptions_.Add(UIEventManager::OnTappedOnScreen, this, &ShootBasketIncome_Active::TappedHandler);
    subscriptions_.Add(EventManager::OnActiveSlotSwitched, this, &ShootBasketIncome_Active::SlotSwitched);
    subscriptions_.Add(EventManager::OnAssignCharacterToSlotCompleted, this, &ShootBasketIncome_Active::NewPlayerAssignedToSlot);
    subscriptions_.Add(EventManager::OnPlayerBoosterEnded, this, &ShootBasketIncome_Active::OnPlayerBoosterEnded);
    // The switch event reports later changes only, so the slot active now is applied here. This
    // can already call SetActivePlayer during construction.
    if (Slot_SO* activeSlot = EventManager::GetActiveSlot()) SlotSwitched(activeSlot);
    // Kept as a pointer so that AimThrow reads the setting as it stands at each throw.
    _isSwipeActive = &GlobalVariablesHolder_SO::Instance().isSwipeActive;
}

ShootBasketIncome_Active::~ShootBasketIncome_Active() = default;

void ShootBasketIncome_Active::DestroyThis() { subscriptions_.Clear(); }

void ShootBasketIncome_Active::Tick(float deltaTime) {
    ShootBasketIncome_Base::Tick(deltaTime);
    StaminaCheck();
}

// A resting figure whose stamina changed largely, or is at 99 or more, gets the break trigger and
// the check ends there. Otherwise empty stamina starts the rest, but the rest ends only once
// stamina is no longer low. A figure that is low but not empty therefore stays as it is, resting
// or not.
void ShootBasketIncome_Active::StaminaCheck() {
    if (playerAnimationState == PlayerAnimationState::TiredIdle &&
        (playerInCourt.CheckStaminaIsChangedLargely() || playerInCourt.Stamina() >= 99)) {
        if (playerAnimationController) playerAnimationController->TriggerBreakTiredIdle();
        return;
    }
    if (playerInCourt.CheckStaminaIsEmpty())
        TiredIdle();
    else if (playerAnimationState == PlayerAnimationState::TiredIdle && !playerInCourt.CheckStaminaIsLow())
        Idle();
}

// Tired rest counts as busy, so neither the rhythm nor a tap can start a shot from it. NA, Idle
// and BounceIdle leave the figure free to shoot.
bool ShootBasketIncome_Active::IsBusyShooting() const {
    switch (playerAnimationState) {
    case PlayerAnimationState::TiredIdle:
    case PlayerAnimationState::Shoot:
    case PlayerAnimationState::FastShoot:
    case PlayerAnimationState::Throw:
        return true;
    default:
        return false;
    }
}

void ShootBasketIncome_Active::Idle() {
    // Bouncing already counts as idle, so a bouncing figure is not sent back to the plain clip.
    if (isIdleStarting || playerAnimationState == PlayerAnimationState::Idle ||
        playerAnimationState == PlayerAnimationState::BounceIdle)
        return;
    isIdleStarting = true;
    if (playerAnimationController) playerAnimationController->TriggerIdle();
}

void ShootBasketIncome_Active::BounceIdle() {
    // Bouncing gives way to a shot that has been asked for but has not started yet, and it can
    // only follow Idle.
    if (isBounceIdleStarting || isShootStarting || isFastShootStarting || isThrowing) return;
    if (playerAnimationState != PlayerAnimationState::Idle) return;
    isBounceIdleStarting = true;
    if (playerAnimationController) playerAnimationController->TriggerBounceIdle();
}

void ShootBasketIncome_Active::Shoot() {
    // The flags cover the gap between a request and its clip's start, and IsBusyShooting covers
    // the clip itself. Without the flags, a tap and the rhythm could both fire a trigger within
    // that gap.
    if (isShootStarting || isFastShootStarting || isThrowing || IsBusyShooting()) return;
    isShootStarting = true;
    if (playerAnimationController) playerAnimationController->TriggerShoot();
}

void ShootBasketIncome_Active::FastShoot(float animationSpeed) {
    if (isShootStarting || isFastShootStarting || isThrowing || IsBusyShooting()) return;
    isFastShootStarting = true;
    if (playerAnimationController) playerAnimationController->TriggerFastShoot(animationSpeed);
}

void ShootBasketIncome_Active::TiredIdle() {
    // IsTired is kept on the card: OnTiredIdleStarted sets it, OnIdleStarted clears it, and no new
    // rest is requested while it is set.
    if (isTiredIdleStarting || playerAnimationState == PlayerAnimationState::TiredIdle || playerSO.IsTired) return;
    isTiredIdleStarting = true;
    // Being past the guard, the sound plays once per request and not on each tick of empty
    // stamina.
    if (IsUserControlled())
        FigureSounds::Current().PlayPlayerSound(FigureSounds::Sound::PlayerTired, playerInCourt.gameObject().WorldPosition());
    if (playerAnimationController) playerAnimationController->TriggerTiredIdle();
}

void ShootBasketIncome_Active::TappedHandler() {
    if (!isActivePlayer || playerAnimationState == PlayerAnimationState::TiredIdle || playerInCourt.CheckStaminaIsEmpty())
        return;
    // The figure is told of the tap even if FastShoot then turns it down because a shot is pending
    // or running.
    playerInCourt.OnTapped();
    // Faster players get a quicker shooting animation: 1.25 at 5 s per shot up to 1.75 at 0 s.
    const float s = speed.Value();
    // At 2.5 s this gives 1.25 + (-2.5 * 0.5) / -5 = 1.5. The line is not clamped, so slower
    // players drop below 1.25: 7 s gives 1.05.
    FastShoot(1.25f + (s - 5) * (1.75f - 1.25f) / (0 - 5));
}

void ShootBasketIncome_Active::SlotSwitched(Slot_SO* slot) {
    // Cards are compared by address, so a null slot or one holding another player turns this
    // figure's control off.
    isActivePlayer = slot && slot->AssignedPlayer() == &playerSO;
    // Only the figure that becomes active reports itself, so the order in which figures hear the
    // event does not matter.
    if (isActivePlayer) referenceManager.PlayersManager().SetActivePlayer(&playerSO);
}

void ShootBasketIncome_Active::NewPlayerAssignedToSlot(int, int playerId, bool) {
    // This only turns control on; SlotSwitched is what turns it off.
    if (playerId == playerSO.id) isActivePlayer = true;
}

void ShootBasketIncome_Active::OnPlayerBoosterEnded(Card_Player_SO* card) {
    // A break trigger still set from earlier could otherwise cut the next rest short.
    if (card == &playerSO && playerAnimationController) playerAnimationController->ResetTriggerBreakTiredIdle();
}

void ShootBasketIncome_Active::OnIdleStarted() {
    isIdleStarting = false;
    playerAnimationState = PlayerAnimationState::Idle;
    // Only the plain idle clip ends tiredness; the start of any other clip leaves the mark on the
    // card.
    playerSO.IsTired = false;
}

void ShootBasketIncome_Active::OnTiredIdleStarted() {
    // Clears a trigger that is still set, which could send the figure back to rest after it
    // recovers.
    if (playerAnimationController) playerAnimationController->ResetTriggerTiredIdle();
    isTiredIdleStarting = false;
    playerAnimationState = PlayerAnimationState::TiredIdle;
    playerSO.IsTired = true;
}

void ShootBasketIncome_Active::OnBounceIdleStarted() {
    isBounceIdleStarting = false;
    playerAnimationState = PlayerAnimationState::BounceIdle;
}

void ShootBasketIncome_Active::OnShootStarted() {
    isShootStarting = false;
    playerAnimationState = PlayerAnimationState::Shoot;
}

void ShootBasketIncome_Active::OnFastShootStarted() {
    isFastShootStarting = false;
    playerAnimationState = PlayerAnimationState::FastShoot;
}

ShootBasketIncome_Active::Aim ShootBasketIncome_Active::AimThrow() {
    const Slot_SO* slot = playerSO.Slot();
    const MapReferenceManager* court = mapReferenceManager.Get();
    // A missing court, ball manager or hoop gives null here, and the throw then falls back to the
    // accuracy miss.
    const HoopManager* hoop = court && court->ballsManager ? court->ballsManager->hoopManager.Get() : nullptr;
    // A swipe decides the aim only for the active player, with swiping on, a slot assigned and a
    // hoop found. Any other throw takes the accuracy error, with both the short and long flags
    // false.
    if (!isActivePlayer || !_isSwipeActive || !_isSwipeActive->Value() || !slot || !hoop)
        return {accuracyManager.GetErrorVectorForShot()};

    const GlobalVariablesHolder_SO& globals = GlobalVariablesHolder_SO::Instance();
    SwipeShotAim::Swipe swipe;
    swipe.accuracy = accuracy.Value();
    swipe.vector = globals.SwipeVector;
    swipe.hoop = hoop->GetThrowTargetPosition();
    swipe.distance = globals.SwipeDistance;
    swipe.distanceLimit = GameContstansHolder_SO::Instance().SwipeDistanceLimit();
    // Only the two ends of the curve are sampled; its course between them plays no part in the
    // aim.
    swipe.curveAtStart = globals.swipeCurve.Evaluate(0);
    swipe.curveAtEnd = globals.swipeCurve.Evaluate(1);
    swipe.leftRightOffset = globals.SwipeLROffset;
    swipe.frontBackOffset = globals.SwipeFBOffset;
    swipe.slotIndex = slot->Index();
    swipe.figurePosition = playerInCourt.gameObject().WorldPosition();
    const SwipeShotAim::Shot shot = SwipeShotAim::Aim(swipe);
    // Announced for swiped shots only, as other throws have returned above.
    EventManager::IsAccurateShoot(shot.isAccurate);
    return {shot.aim, shot.isShortShoot, shot.isLongShoot};
}

void ShootBasketIncome_Active::OnThrowBall() {
    // The state stays at Throw until another clip starts, so a repeated throw event in the same
    // shot makes no second ball.
    if (isThrowing || playerAnimationState == PlayerAnimationState::Throw) return;
    isThrowing = true;
    // Throw has no trigger or starting flag of its own; the throw event sets the state directly.
    playerAnimationState = PlayerAnimationState::Throw;
    // The draw stays below one, so a chance of 1 always succeeds, and the strict comparison keeps
    // a chance of 0 from succeeding on a draw of 0.
    const bool isCritical = engine::Random::ValueBelowOne() < criticalChance.Value();
    const Aim aim = AimThrow();
    MapReferenceManager* court = mapReferenceManager.Get();
    // Overwritten at each throw, and null when the court or its ball manager is missing, so
    // LastBall can return null even after a throw.
    ball = court && court->ballsManager
               ? court->ballsManager->InstantiateBall(*this, aim.errorVector, isCritical, aim.isShortShoot, aim.isLongShoot)
               : nullptr;
    if (ball) ball->Throw(playerSO.id);
    isThrowing = false;
}

void ShootBasketIncome_Active::Income(bool isCritical, bool isHoopTouched, bool isBackboardTouched) {
    ShootBasketIncome_Base::Income(isCritical, isHoopTouched, isBackboardTouched);
    // The floating text draws its own contact factor, so it may differ slightly from the credit.
    if (isActivePlayer)
        referenceManager.MoneyTextManager().OnBasket(BasketAmount(isCritical, isHoopTouched, isBackboardTouched), isCritical);
}
