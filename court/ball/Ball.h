#pragma once

#include "court/ball/BallSounds.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <string>
#include <string_view>

namespace engine {
class GameObject;
}
class BallBody;
class BallsManager;
class FreeStyleShooter;
class HoopManager;
class PlayerAnimationController;
class Player_InCourt;
class ShootBasketIncome_Active;

// A pooled ball of the court. It flies a computed arc from the shooter's hand to the aim point in a
// fixed time, so every shot arrives exactly where it was aimed at any frame rate; then physics takes
// it through (or off) the hoop, and its contacts decide what it reports, each once per throw.
class Ball : public engine::Component {
public:
    static constexpr float DespawnDelaySeconds = 1;
    static constexpr float FreeStyleAngleRatio = 1.25f;

    // Tags of what the ball can touch. The collision tags match in any letter case; the basket
    // trigger's tag must match exactly.
    std::string tagName_Ground = "Ground";
    std::string tagName_Hoop = "Hoop";
    std::string tagName_Backboard = "BackBoard";
    std::string tagName_Basket = "Basket";

    // Flight tuning: flight time = angle ratio / speed ratio; spin in degrees per second.
    float angleRatio = 2;
    float speedRatio = 1.5f;
    float rotationSpeedRatioMin = 100;
    float rotationSpeedRatioMax = 300;

    // Shown on critical balls.
    engine::Handle<engine::GameObject> critBallGlow;

    // A throw of a court player's figure.
    void Init(ShootBasketIncome_Active& shooter, HoopManager& hoopManager, BallsManager& ballsManager,
              engine::Vector3 errorVector, bool isCritical, bool isShortShoot, bool isLongShoot);
    // A throw of the freestyle player: never critical, short or long.
    void Init(FreeStyleShooter& freeStylePlayer, HoopManager& hoopManager, BallsManager& ballsManager,
              engine::Vector3 errorVector);
    // Launches the ball from the shooter's hand on behalf of that player card (-1 for the freestyle).
    void Throw(int playerId);
    // The flight step and the reports, once per main-loop tick.
    void Tick(float deltaTime);
    // Leaves the net and goes back to the pool at once or after a second.
    void Despawn(bool now);

    // Contacts from the physics layer, with the other object's tag; they count only once physics has
    // the ball.
    void OnCollisionWithTag(std::string_view tag);
    void OnTriggerWithTag(std::string_view tag);
    // The physics notices, passed on with the tag of what the ball met.
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

    void DisablePhysics();
    void EnablePhysics();

    void OnEnable() override;
    void OnDisable() override;

    float AngleRatio() const { return isFreeStyle ? FreeStyleAngleRatio : angleRatio; }
    int PlayerID() const { return playerId; }
    bool IsActivePlayer() const { return isActivePlayer; }
    bool IsCritical() const { return isCritical; }
    bool IsShortShoot() const { return isShortShoot; }
    bool IsLongShoot() const { return isLongShoot; }
    bool IsFreeStyle() const { return isFreeStyle; }
    bool IsFlying() const { return isFlying; }
    bool IsPhysicsEnabled() const { return physicsEnabled; }
    float FlightTime() const { return flightTime; }
    engine::Vector3 TargetPosition() const { return targetPosition; }
    engine::Vector3 ErrorVector() const { return errorVector; }
    engine::Vector3 Position() const { return position; }
    engine::Vector3 InitialVelocity() const { return initialVelocity; }
    engine::Vector3 AngularVelocity() const { return angularVelocity; }

private:
    void PrepareThrow(HoopManager& hoopManager, BallsManager& ballsManager, engine::Vector3 errorVector);
    engine::Vector3 ThrowOrigin() const;
    void FlightStep(float deltaTime);
    void EndFlight();
    void Report();
    // The shooting driver, while its figure still has it.
    ShootBasketIncome_Active* Shooter() const;
    BallBody* Body();
    engine::Routine DespawnLater();
    void ReturnToPool();
    static engine::Vector3 Gravity(BallBody* body);

    bool isBasketDone = false;
    bool isBasketEventSent = false;
    bool isMissedEventSent = false;
    bool isGroundFound = false;
    bool isHoopFound = false;
    bool isBackboardFound = false;
    bool isHoopBackboardHitEventSent = false;
    bool isHoopBackboardNotHitEventSent = false;
    bool isFlying = false;
    bool allowCollision = true;
    bool physicsEnabled = false;

    float flightTime = 0;
    float updateMultiplier = 1;
    float objectTimer = 0;
    engine::Vector3 targetPosition;
    engine::Vector3 errorVector;
    engine::Vector3 initialVelocity;
    engine::Vector3 velocity;
    engine::Vector3 position;
    engine::Vector3 euler;
    engine::Vector3 angularVelocity;
    float rotationRatio = 0;
    float time = 0;

    bool isCritical = false;
    bool isActivePlayer = false;
    bool isShortShoot = false;
    bool isLongShoot = false;
    bool isFreeStyle = false;
    int playerId = 0;

    // The driver belongs to its figure; the figure's handle tells whether it is still there.
    ShootBasketIncome_Active* shootBasketIncomeActive = nullptr;
    engine::Handle<Player_InCourt> shooterFigure;
    engine::Handle<FreeStyleShooter> freeStylePlayerController;
    engine::Handle<HoopManager> hoopManager;
    engine::Handle<BallsManager> ballsManager;
    engine::Handle<PlayerAnimationController> playerAnimationController;
    BallBody* body = nullptr;
    BallSounds::SoundId criticalFlightSound = 0;
};
