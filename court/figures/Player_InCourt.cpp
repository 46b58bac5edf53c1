/*
 * Runs one player's figure: it keeps the tapping state, moves the stamina stored on the player's
 * card, and owns the driver that receives ticks and animation events. Init subscribes to the
 * game's notices and sets the card; the driver is built once a court is known, at once or on a
 * later announcement, and until then animation events are dropped. OnTapped fills a timer, Tick
 * drains it, and the timer helps decide whether stamina falls or recovers.
 */
#include "court/figures/Player_InCourt.h"

#include "core/data/Card_Player_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "court/scene/MapReferenceManager.h"
#include "court/figures/PlayerAnimationController.h"
#include "court/shooting/ShootBasketIncome_Active.h"
#include "engine/core/GameObject.h"

#include <algorithm>

// Defined here because the unique_ptr member needs the complete ShootBasketIncome_Active to
// destroy it; the header only declares that type.
Player_InCourt::Player_InCourt() = default;
Player_InCourt::~Player_InCourt() = default;

void Player_InCourt::Init(Card_Player_SO& card, ReferenceManager& registry) {
    if (!playerAnimationController) playerAnimationController = gameObject().GetComponentInChildren<PlayerAnimationController>();
    courtWait_.Add(EventManager::OnSendMapReferenceManagerOnSceneLoaded, this,
                   &Player_InCourt::GetMapReferenceManagerAndInitShootBasketIncome);
    subscriptions_.Add(UIEventManager::OnStartDunk, this, &Player_InCourt::StartDunk);
    subscriptions_.Add(EventManager::OnDunkAnimationFinished, this, &Player_InCourt::DunkAnimationFinished);
    subscriptions_.Add(UIEventManager::OnStartFreeStyle, this, &Player_InCourt::StartFreeStyle);
    subscriptions_.Add(EventManager::OnFreeStyleAnimationFinished, this, &Player_InCourt::FreeStyleAnimationFinished);
    subscriptions_.Add(EventManager::OnActivePlayerChanged, this, &Player_InCourt::ActivePlayerChanged);
    referenceManager = &registry;
    player = &card;
    previousStamina = card.stamina.Value();
    // Must come after player and referenceManager are set, since the call returns at once without
    // a player and dereferences both. It covers a court announced before this figure was started;
    // with none yet, courtWait_ stays subscribed.
    GetMapReferenceManagerAndInitShootBasketIncome(EventManager::GetMapReferenceManager());
}

void Player_InCourt::GetMapReferenceManagerAndInitShootBasketIncome(MapReferenceManager* court) {
    if (shootBasketIncomeActive || !court || !player) return;
    mapReferenceManager = court;
    courtWait_.Clear();
    if (playerAnimationController) playerAnimationController->GetAnimator();
    shootBasketIncomeActive = std::make_unique<ShootBasketIncome_Active>(*this, playerAnimationController, *court,
                                                                         *player, *referenceManager);
}

void Player_InCourt::OnDisable() {
    courtWait_.Clear();
    subscriptions_.Clear();
}

void Player_InCourt::OnDestroy() {
    if (shootBasketIncomeActive) shootBasketIncomeActive->DestroyThis();
    shootBasketIncomeActive.reset();
}

float Player_InCourt::Stamina() const { return player ? player->stamina.Value() : 0; }

void Player_InCourt::Stamina(float value) {
    // The clamp lands on exactly 0 or 100, which is what lets Tick compare with 0 directly.
    if (player) player->stamina.SetValue(std::clamp(value, 0.0f, MaxStamina));
}

void Player_InCourt::Tick(float deltaTime) {
    // The dunk freezes the figure: no shots, no stamina change, no tap decay.
    if (isDunk || !player) return;
    if (shootBasketIncomeActive) shootBasketIncomeActive->Tick(deltaTime);

    // isStaminaUsing is normally still the value from the end of the previous tick, so the first
    // tick after tapping mode starts still recovers, and draining begins one tick later.
    if (!isStaminaUsing && Stamina() < MaxStamina) {
        const float rate = player->IsTired ? TiredIncreasingStaminaAmountPerSecond : IncresingStaminaAmountPerSecond;
        Stamina(Stamina() + rate * deltaTime);
    }
    // An energy drink locks the stamina where it is.
    if (!player->IsStaminaLocked && isStaminaUsing && Stamina() > 0)
        Stamina(Stamina() - DecresingStaminaAmountPerSecond * deltaTime);

    tappingTimer = std::max(tappingTimer - deltaTime, 0.0f);
    if (tappingTimer > 0 && Stamina() != 0 && !player->IsTired) {
        // Overwrites what SetStaminaUseState set, so that value lasts no longer than the next full
        // tick.
        isStaminaUsing = isOnTappingMode;
    } else {
        isOnTappingMode = false;
        tappingTimer = 0;
        isStaminaUsing = false;
    }
    // Renewed last, so during the next driver tick CheckStaminaIsChangedLargely compares with the
    // end of this one: a jump from 30 to 85 is 55 and counts, a jump of exactly 50 does not.
    previousStamina = Stamina();
}

// Each tap adds 1 to the timer and Tick takes the elapsed seconds off. Three taps between two
// ticks reach 3; taps 0.2 s apart give 1, 1.8, 2.6 and then 3, so there the fourth starts the
// mode. From 3 the mode outlasts the last tap by 3 s, unless stamina runs out or the player tires.
void Player_InCourt::OnTapped() {
    // Three quick taps start the tapping mode; it lasts while taps keep the timer above 0.
    tappingTimer = std::min(tappingTimer + 1, MaxTappingTimer);
    if (tappingTimer >= MaxTappingTimer) isOnTappingMode = true;
}

// The three limits overlap: at a stamina of 7 the player has enough, is low and is empty at once.
bool Player_InCourt::CheckStaminaIsEnough() const { return Stamina() > 5; }
bool Player_InCourt::CheckStaminaIsLow() const { return Stamina() / MaxStamina < 0.25f; }
bool Player_InCourt::CheckStaminaIsEmpty() const { return Stamina() / MaxStamina < 0.1f; }
// A sudden refill such as an energy drink's.
bool Player_InCourt::CheckStaminaIsChangedLargely() const { return Stamina() - previousStamina > 50; }

void Player_InCourt::OnIdleStarted() {
    if (shootBasketIncomeActive) shootBasketIncomeActive->OnIdleStarted();
}
void Player_InCourt::OnTiredIdleStarted() {
    if (shootBasketIncomeActive) shootBasketIncomeActive->OnTiredIdleStarted();
}
void Player_InCourt::OnBounceIdleStarted() {
    if (shootBasketIncomeActive) shootBasketIncomeActive->OnBounceIdleStarted();
}
void Player_InCourt::OnShootStarted() {
    if (shootBasketIncomeActive) shootBasketIncomeActive->OnShootStarted();
}
void Player_InCourt::OnFastShootStarted() {
    if (shootBasketIncomeActive) shootBasketIncomeActive->OnFastShootStarted();
}
void Player_InCourt::OnThrowBall() {
    if (shootBasketIncomeActive) shootBasketIncomeActive->OnThrowBall();
}

// The notice names no player, so each subscribed figure freezes, active or not.
void Player_InCourt::StartDunk() {
    isDunk = true;
    if (playerAnimationController) playerAnimationController->PauseAnimator();
}

void Player_InCourt::DunkAnimationFinished() {
    isDunk = false;
    if (playerAnimationController) playerAnimationController->ContinueAnimator();
}

// The freestyle freezes the pose only; the figure goes on ticking.
void Player_InCourt::StartFreeStyle() {
    if (playerAnimationController) playerAnimationController->PauseAnimator();
}

void Player_InCourt::FreeStyleAnimationFinished() {
    if (playerAnimationController) playerAnimationController->ContinueAnimator();
}

void Player_InCourt::ActivePlayerChanged(Card_Player_SO* card) { isActivePlayer = card == player; }
