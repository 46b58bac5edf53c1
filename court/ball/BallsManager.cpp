#include "court/ball/BallsManager.h"

#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "court/ball/Ball.h"
#include "court/minigames/FreeStyleShooter.h"
#include "court/ball/HoopManager.h"
#include "court/scene/ObjectPools.h"
#include "court/figures/PlayerAnimationController.h"
#include "court/figures/Player_InCourt.h"
#include "court/shooting/ShootBasketIncome_Active.h"
#include "engine/core/CallTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace {
// Balls of one template out at once on a court of five seated players, with the user tapping as
// fast as a finger can (16 at most in a quarter of an hour of it), so that play builds none.
constexpr std::size_t kPooledBalls = 16;
} // namespace

void BallsManager::Init() {
    canSpawnBall = true;
    // Room for every ball that can be out at once, so that a throw or a despawn allocates nothing.
    for (auto* list : {&balls, &despawnQueue, &ticking}) list->reserve(2 * kPooledBalls);
    if (engine::GameObject* hoopObject = hoopManagerObject.Get(); hoopObject && !hoopManager)
        hoopManager = engine::Handle<HoopManager>(hoopObject->GetComponent<HoopManager>());
    // The pools belong to the game scene, so pooled balls outlive court switches.
    if (ObjectPools* pools = ObjectPools::Installed()) {
        for (engine::GameObject* prefab : {ballTemplate, ball_fadedTemplate})
            if (prefab) pools->CreatePool(*prefab, kPooledBalls);
    } else {
        engine::Log::Warning("BallsManager: no object pools, the court throws no balls");
    }
    subscriptions_.Add(UIEventManager::OnStartDunk, this, &BallsManager::DespawnBalls);
    subscriptions_.Add(UIEventManager::OnFreeStyleButtonClick, this, &BallsManager::DespawnBalls);
    subscriptions_.Add(EventManager::OnChangeMap, this, &BallsManager::EventManager_OnChangeMap);
}

void BallsManager::OnDisable() {
    subscriptions_.Clear();
}

void BallsManager::EventManager_OnChangeMap(int) {
    // This court is on its way out; the next court's manager spawns again.
    canSpawnBall = false;
    DespawnBalls();
}

void BallsManager::Tick(float deltaTime) {
    engine::CallTrace::Mark("BallsManager::Tick");
    for (const engine::Handle<Ball>& gone : despawnQueue) std::erase(balls, gone);
    despawnQueue.clear();
    std::erase_if(balls, [](const engine::Handle<Ball>& ball) { return !ball; });

    // A report may clear the balls (a mini-game starting), so tick a copy and skip the cleared.
    ticking.assign(balls.begin(), balls.end());
    for (const engine::Handle<Ball>& handle : ticking)
        if (Ball* ball = handle.Get(); ball && ball->isActiveAndEnabled()) ball->Tick(deltaTime);
}

Ball* BallsManager::Spawn(engine::GameObject* prefab, engine::Vector3 position) {
    if (!canSpawnBall) return nullptr;
    ObjectPools* pools = ObjectPools::Installed();
    if (!prefab || !pools || !hoopManager) return nullptr;
    engine::GameObject* instance = pools->Spawn(*prefab, position, engine::Quaternion::Identity());
    if (!instance) return nullptr;
    Ball* ball = instance->GetComponent<Ball>();
    if (!ball) {
        engine::Log::Error("BallsManager: the ball template has no Ball");
        pools->Despawn(*instance);
    }
    return ball;
}

void BallsManager::Track(Ball& ball) {
    const engine::Handle<Ball> handle(&ball);
    std::erase(despawnQueue, handle);
    if (std::find(balls.begin(), balls.end(), handle) == balls.end()) balls.push_back(handle);
}

Ball* BallsManager::InstantiateBall(ShootBasketIncome_Active& shooter, engine::Vector3 errorVector, bool isCritical,
                                    bool isShortShoot, bool isLongShoot) {
    const PlayerAnimationController* hand = shooter.AnimationController();
    const engine::Vector3 position =
        hand ? hand->GetAnimatedBallPosition() : shooter.PlayerInCourt().gameObject().WorldPosition();
    Ball* ball = Spawn(shooter.IsActivePlayer() ? ballTemplate : ball_fadedTemplate, position);
    if (!ball) return nullptr;
    ball->Init(shooter, *hoopManager.Get(), *this, errorVector, isCritical, isShortShoot, isLongShoot);
    Track(*ball);
    return ball;
}

Ball* BallsManager::InstantiateBall(FreeStyleShooter& freeStylePlayer, engine::Vector3 errorVector) {
    const PlayerAnimationController* hand = freeStylePlayer.AnimationController();
    const engine::Vector3 position =
        hand ? hand->GetAnimatedBallPosition() : freeStylePlayer.gameObject().WorldPosition();
    Ball* ball = Spawn(ballTemplate, position);
    if (!ball) return nullptr;
    ball->Init(freeStylePlayer, *hoopManager.Get(), *this, errorVector);
    Track(*ball);
    return ball;
}

void BallsManager::DespawnBalls() {
    for (const engine::Handle<Ball>& handle : balls)
        if (Ball* ball = handle.Get(); ball && ball->isActiveAndEnabled()) ball->Despawn(true);
    balls.clear();
}

void BallsManager::ClearBallFromList(Ball& ball) {
    const engine::Handle<Ball> handle(&ball);
    if (std::find(despawnQueue.begin(), despawnQueue.end(), handle) == despawnQueue.end()) despawnQueue.push_back(handle);
}
