#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Subscriptions.h"

#include <vector>

namespace engine {
class GameObject;
}
class Ball;
class FreeStyleShooter;
class HoopManager;
class ShootBasketIncome_Active;

// The balls of a court: takes them from the game scene's pools for each throw, ticks them in the
// main loop, and clears them all when a mini-game starts or the court changes.
class BallsManager : public engine::Component {
public:
    // The ball templates: full for the user's player and the freestyle, faded for the others.
    engine::GameObject* ballTemplate = nullptr;
    engine::GameObject* ball_fadedTemplate = nullptr;
    engine::Handle<HoopManager> hoopManager;
    // The scene object of the court's hoop manager, as authored; its manager is taken at Init.
    engine::Handle<engine::GameObject> hoopManagerObject;

    // From the court-scene start: spawning on, the pools made sure of, the clearing requests followed.
    void Init();
    void OnDisable() override;

    // Every queued departure first, then each live ball's flight and reports.
    void Tick(float deltaTime);

    // A ball at the shooter's hand for its throw, or null while the court cannot spawn one.
    Ball* InstantiateBall(ShootBasketIncome_Active& shooter, engine::Vector3 errorVector, bool isCritical,
                          bool isShortShoot, bool isLongShoot);
    // A ball at the freestyle player's hand, or null while the court cannot spawn one.
    Ball* InstantiateBall(FreeStyleShooter& freeStylePlayer, engine::Vector3 errorVector);

    // Sends every live ball back to its pool at once.
    void DespawnBalls();
    // A ball left its pool's service; it leaves the live set at the next tick.
    void ClearBallFromList(Ball& ball);

    bool CanSpawnBall() const { return canSpawnBall; }
    std::size_t LiveBallCount() const { return balls.size(); }

private:
    void EventManager_OnChangeMap(int index);
    Ball* Spawn(engine::GameObject* ballTemplateToUse, engine::Vector3 position);
    void Track(Ball& ball);

    std::vector<engine::Handle<Ball>> balls;
    std::vector<engine::Handle<Ball>> despawnQueue;
    // The live balls of this tick, kept between ticks so that ticking allocates nothing.
    std::vector<engine::Handle<Ball>> ticking;
    bool canSpawnBall = false;
    engine::Subscriptions subscriptions_;
};
