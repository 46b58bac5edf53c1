/*
 * Carries a pooled ball through one throw: Init resets the state, Throw computes the launch, Tick
 * steps the arc and EndFlight hands the ball to physics at the aim point. After that the contact
 * hooks record what was touched, and Report turns those flags into events on the next Tick, not
 * inside the physics callback. Init has to come before each Throw, because Throw changes
 * targetPosition in place. A ground contact also starts the delayed return to the pool.
 */
#include "court/ball/Ball.h"

#include "core/events/EventManager.h"
#include "court/ball/BallBody.h"
#include "court/ball/BallTrail.h"
#include "court/ball/BallsManager.h"
#include "court/minigames/FreeStyleShooter.h"
#include "court/ball/HoopManager.h"
#include "court/scene/ObjectPools.h"
#include "court/figures/PlayerAnimationController.h"
#include "court/figures/Player_InCourt.h"
#include "court/shooting/ShootBasketIncome_Active.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/platform/Random.h"

#include <cctype>
#include <cmath>
#include <optional>

namespace {

constexpr float kEpsilon = 0.00001f;
// The physics world's usual gravity, for a ball whose template carries no body.
constexpr engine::Vector3 kStandardGravity{0, -9.81f, 0};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

float HorizontalLength(engine::Vector3 v) { return std::sqrt(v.x * v.x + v.z * v.z); }

} // namespace

engine::Vector3 Ball::Gravity(BallBody* body) {
    // Read once for every ball: the world's gravity does not change while the game runs.
    static std::optional<engine::Vector3> gravity;
    if (!gravity) gravity = body ? body->Gravity() : kStandardGravity;
    return *gravity;
}

BallBody* Ball::Body() {
    // Kept after the first successful lookup; while there is no BallBody the result is null, so
    // callers check it.
    if (!body) body = gameObject().GetComponent<BallBody>();
    return body;
}

void Ball::OnEnable() { DisablePhysics(); }

// The object is reused, so the trail, the manager's list entry and the glow must not carry over to
// the next throw.
void Ball::OnDisable() {
    DisablePhysics();
    if (BallTrail* trail = gameObject().GetComponent<BallTrail>()) trail->Clear();
    if (BallsManager* manager = ballsManager.Get()) manager->ClearBallFromList(*this);
    if (engine::GameObject* glow = critBallGlow.Get()) glow->SetActive(false);
}

void Ball::DisablePhysics() {
    physicsEnabled = false;
    if (BallBody* b = Body()) b->SetPhysicsEnabled(false);
}

void Ball::EnablePhysics() {
    physicsEnabled = true;
    if (BallBody* b = Body()) b->SetPhysicsEnabled(true);
}

void Ball::Init(ShootBasketIncome_Active& shooter, HoopManager& hoop, BallsManager& balls, engine::Vector3 error,
                bool critical, bool shortShoot, bool longShoot) {
    shootBasketIncomeActive = &shooter;
    shooterFigure = &shooter.PlayerInCourt();
    freeStylePlayerController = {};
    isFreeStyle = false;
    isActivePlayer = shooter.IsActivePlayer();
    isCritical = critical;
    isShortShoot = shortShoot;
    isLongShoot = longShoot;
    playerAnimationController = shooter.AnimationController();
    PrepareThrow(hoop, balls, error);
}

// Sets every field the other overload sets, since the ball may last have served a court player.
// The emptied shooterFigure makes Shooter() return null.
void Ball::Init(FreeStyleShooter& freeStylePlayer, HoopManager& hoop, BallsManager& balls, engine::Vector3 error) {
    shootBasketIncomeActive = nullptr;
    shooterFigure = {};
    freeStylePlayerController = &freeStylePlayer;
    isFreeStyle = true;
    isActivePlayer = true;
    isCritical = false;
    isShortShoot = false;
    isLongShoot = false;
    playerAnimationController = freeStylePlayer.AnimationController();
    PrepareThrow(hoop, balls, error);
}

// Common end of both Init overloads. It relies on isCritical being set already, for the glow. The
// sent flags must be cleared here, or a reused ball would report nothing.
void Ball::PrepareThrow(HoopManager& hoop, BallsManager& balls, engine::Vector3 error) {
    hoopManager = &hoop;
    ballsManager = &balls;
    targetPosition = hoop.GetThrowTargetPosition();
    errorVector = error;
    objectTimer = 0;
    isBasketDone = isBasketEventSent = isMissedEventSent = isGroundFound = false;
    isHoopFound = isBackboardFound = isHoopBackboardHitEventSent = isHoopBackboardNotHitEventSent = false;
    velocity = {};
    criticalFlightSound = 0;
    if (engine::GameObject* glow = critBallGlow.Get()) glow->SetActive(isCritical);
    hoop.AddToClothColliderList(gameObject());
}

// Tries the animated hand, then the thrower's object, then the ball's own place, so a throw has a
// start even if the thrower is gone.
engine::Vector3 Ball::ThrowOrigin() const {
    if (const PlayerAnimationController* controller = playerAnimationController.Get())
        return controller->GetAnimatedBallPosition();
    if (const Player_InCourt* figure = shooterFigure.Get()) return figure->gameObject().WorldPosition();
    if (const FreeStyleShooter* freeStyle = freeStylePlayerController.Get()) return freeStyle->gameObject().WorldPosition();
    return gameObject().WorldPosition();
}

void Ball::Throw(int id) {
    const engine::Vector3 start = ThrowOrigin();
    gameObject().SetWorldPosition(start);
    playerId = id;
    position = start;

    // With the default tuning a court throw takes 2 / 1.5 = 1.33 s and a freestyle throw 1.25 /
    // 1.5 = 0.83 s, whatever the distance.
    flightTime = AngleRatio() / speedRatio;
    const float t = flightTime;

    // For a short or long shot errorVector is the aim point itself; otherwise it is an offset from
    // the hoop's target. A critical shot ignores it.
    if (!isCritical) targetPosition = (isShortShoot || isLongShoot) ? errorVector : targetPosition + errorVector;
    const engine::Vector3 aim = targetPosition;

    // The closed-form launch: straight at the aim point horizontally, and upwards so that gravity
    // brings the ball down to the aim's height exactly at the flight time.
    const engine::Vector3 g = Gravity(Body());
    const engine::Vector3 flat{aim.x - start.x, 0, aim.z - start.z};
    const float d = HorizontalLength(flat);
    const engine::Vector3 u = d > kEpsilon ? flat / d : engine::Vector3{};
    // Example: an aim point 1 m above the start with t = 1.33 s needs 0.75 + 6.54 = 7.29 m/s
    // upwards; gravity then takes back 8.72 of the 9.72 m climbed, leaving 1 m.
    velocity = {d / t * u.x, (aim.y - start.y) / t + std::fabs(g.y) * 0.5f * t, d / t * u.z};
    initialVelocity = velocity;

    rotationRatio = engine::Random::Range(rotationSpeedRatioMin, rotationSpeedRatioMax);
    gameObject().SetWorldRotation(engine::Quaternion::LookRotation(targetPosition - start));
    // The spin axis is the ball's own sideways axis, so the rotation towards the target has to be
    // set first.
    const engine::Vector3 axis = gameObject().TransformDirection({-1, 0, 0});
    angularVelocity = axis.Length() > kEpsilon ? axis.Normalized() * rotationRatio : engine::Vector3{};
    euler = {};

    // A ball thrown straight up has no horizontal speed; it then keeps the plain time step.
    const float horizontalSpeed = HorizontalLength(velocity);
    // The horizontal speed is distance / t, so this comes to 1 apart from rounding: 6 m in 1.33 s
    // is 4.5 m/s, and 6 / 4.5 / 1.33 = 1.
    updateMultiplier = horizontalSpeed > kEpsilon
                           ? HorizontalLength(targetPosition - gameObject().WorldPosition()) / horizontalSpeed / t
                           : 1.0f;

    isFlying = true;
    // With physics off, the contact hooks ignore whatever the ball meets on its computed arc.
    DisablePhysics();

    if (isCritical && isActivePlayer) {
        BallSounds& sounds = BallSounds::Current();
        sounds.PlayBallSound(BallSounds::Sound::Critical_Shoot, start);
        criticalFlightSound = sounds.PlayBallSound(BallSounds::Sound::Critical_Shoot_Ball_Flight, start);
    }
}

// The flight step comes first, so reports use the position of this tick.
void Ball::Tick(float deltaTime) {
    if (isFlying) FlightStep(deltaTime);
    Report();
}

void Ball::FlightStep(float deltaTime) {
    objectTimer += deltaTime;
    time = updateMultiplier * deltaTime;
    const engine::Vector3 g = Gravity(Body());
    // Moves with the old velocity plus the gravity term, and velocity is updated only afterwards.
    // Under constant gravity this is exact for any step length; updating velocity first would make
    // the arc depend on the frame rate.
    position += velocity * time + g * (time * time / 2);

    if (isCritical) {
        // A critical ball is turned by its velocity and does not spin; its euler stays at zero.
        gameObject().localRotation = engine::Quaternion::LookRotation({1, 0, 0}, velocity);
        if (isActivePlayer) BallSounds::Current().MoveSound(criticalFlightSound, position);
    } else {
        euler += angularVelocity * time;
        gameObject().localRotation = engine::Quaternion::Euler(euler.x, euler.y, euler.z);
    }
    gameObject().localPosition = position;
    velocity += g * time;

    // The last step usually overshoots the flight time a little; EndFlight removes the excess by
    // placing the ball on the target.
    if (objectTimer > flightTime) EndFlight();
}

void Ball::EndFlight() {
    isFlying = false;
    position = targetPosition;
    gameObject().SetWorldPosition(targetPosition);
    BallBody* b = Body();
    if (b) {
        b->SetAngularVelocity(euler);
        // The arrival speed comes from the launch velocity and the full flight time, not from the
        // last step, so it does not vary with the frame rate. Launched upwards at 7.29 m/s for
        // 1.33 s, the ball arrives at 7.29 - 13.08 = -5.79 m/s.
        b->SetVelocity(initialVelocity + Gravity(b) * flightTime * updateMultiplier);
    }
    EnablePhysics();
}

void Ball::OnCollisionWithTag(std::string_view tag) {
    // At most one collision counts between two Ticks, as Report sets allowCollision again. After
    // the ground nothing more counts, which makes the hoop and backboard flags final.
    if (!physicsEnabled || !allowCollision || isGroundFound) return;
    allowCollision = false;
    if (EqualsIgnoringCase(tag, tagName_Ground)) {
        isGroundFound = true;
        // Out of play: the sweeps that keep a fast ball from passing through the thin rim are
        // not needed for its bounces on the floor.
        if (BallBody* b = Body()) b->SetContinuousDetection(false);
        // The delay keeps the ball active for another second, in which Tick can still send the
        // reports that wait for the ground.
        Despawn(false);
    } else if (EqualsIgnoringCase(tag, tagName_Hoop)) {
        isHoopFound = true;
    } else if (EqualsIgnoringCase(tag, tagName_Backboard)) {
        isBackboardFound = true;
    }
}

void Ball::OnCollisionEnter(const engine::Collision& collision) { OnCollisionWithTag(collision.tag()); }

void Ball::OnTriggerEnter(engine::Collider& other) { OnTriggerWithTag(other.gameObject().tag()); }

void Ball::OnTriggerWithTag(std::string_view tag) {
    // Not held back by allowCollision, so a rim touch in the same tick cannot hide a basket.
    if (physicsEnabled && tag == tagName_Basket) isBasketDone = true;
}

ShootBasketIncome_Active* Ball::Shooter() const {
    const Player_InCourt* figure = shooterFigure.Get();
    // The raw pointer is only compared until the live figure confirms it still has this driver; a
    // figure that is gone or has another driver gives null.
    return figure && figure->ShootBasketIncomeActive() == shootBasketIncomeActive ? shootBasketIncomeActive : nullptr;
}

void Ball::Report() {
    allowCollision = true;
    if (isBasketDone) {
        // A ball that scored never reports a miss.
        if (!isBasketEventSent) {
            isBasketEventSent = true;
            if (isFreeStyle) {
                if (FreeStyleShooter* freeStyle = freeStylePlayerController.Get()) freeStyle->OnBasket();
            } else if (ShootBasketIncome_Active* shooter = Shooter()) {
                // The hoop and backboard flags passed here tell what the ball had touched up to
                // this tick, which may be before it lands.
                shooter->OnBasket(isCritical, isHoopFound, isBackboardFound);
            }
            if (isCritical && isActivePlayer) {
                BallSounds& sounds = BallSounds::Current();
                sounds.PlayBallSound(BallSounds::Sound::Critical_Shoot_Score, position);
                sounds.PlayBallSound(BallSounds::Sound::Critical_Shoot_Score_Flash, position);
            }
            // Sent even when the shooter is gone, since it needs only the player's id.
            EventManager::Basket(playerId);
            if (isCritical) EventManager::CriticalBasket();
        }
    } else if (isGroundFound && !isMissedEventSent) {
        isMissedEventSent = true;
        EventManager::MissedBasket(playerId);
    }

    // Whether the rim or board was hit is reported only after landing, when it can no longer
    // change. A ball that bounces off the rim and misses sends MissedBasket and then
    // HoopBackboardHit in the same Tick.
    if (!isGroundFound) return;
    if (isHoopFound || isBackboardFound) {
        if (!isHoopBackboardHitEventSent) {
            isHoopBackboardHitEventSent = true;
            EventManager::HoopBackboardHit(playerId);
        }
    } else if (!isHoopBackboardNotHitEventSent) {
        isHoopBackboardNotHitEventSent = true;
        EventManager::HoopBackboardNotHit(playerId);
    }
}

void Ball::Despawn(bool now) {
    // The ball leaves the net's collider list at once, even when its return to the pool is
    // delayed.
    if (HoopManager* hoop = hoopManager.Get()) hoop->RemoveFromClothColliderList(gameObject());
    if (now)
        ReturnToPool();
    else
        StartRoutine(DespawnLater()); // stops by itself if the ball goes back earlier
}

engine::Routine Ball::DespawnLater() {
    co_await engine::Seconds{DespawnDelaySeconds};
    ReturnToPool();
}

void Ball::ReturnToPool() {
    // Without installed pools nothing happens and the ball stays where it is.
    if (ObjectPools* pools = ObjectPools::Installed()) pools->Despawn(gameObject());
}
