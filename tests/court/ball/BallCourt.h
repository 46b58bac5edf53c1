#pragma once

#include "core/events/EventManager.h"
#include "court/ball/Ball.h"
#include "court/ball/BallBody.h"
#include "court/ball/BallSounds.h"
#include "court/ball/BallTrail.h"
#include "court/ball/BallsManager.h"
#include "court/minigames/FreeStyleShooter.h"
#include "court/ball/Hoop.h"
#include "court/ball/HoopManager.h"
#include "court/moneytext/MoneyText.h"
#include "court/ball/NetCloth.h"
#include "court/scene/ObjectPools.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace balls {

inline std::string At(engine::Vector3 p) {
    std::ostringstream text;
    text << p.x << "," << p.y << "," << p.z;
    return text.str();
}

// A ball's rigid body that keeps what the ball set.
class FakeBallBody final : public BallBody {
public:
    bool physics = true; // as a template's body starts; the ball turns it off when it comes out
    engine::Vector3 velocity, angularVelocity;
    bool continuous = false;
    void SetPhysicsEnabled(bool enabled) override { physics = continuous = enabled; }
    void SetContinuousDetection(bool on) override { continuous = on; }
    void SetVelocity(engine::Vector3 v) override { velocity = v; }
    void SetAngularVelocity(engine::Vector3 v) override { angularVelocity = v; }
    engine::Vector3 Gravity() const override { return {0, -9.81f, 0}; }
};

// Pools that keep returned instances and hand them out again, as the game's pools do. An instance
// of a ball template is built like the template: body, trail, hidden glow and the template's tuning.
class BallPools final : public ObjectPools {
public:
    explicit BallPools(engine::Scene& scene) : scene_(scene) {}
    BallPools(const BallPools&) = delete;
    BallPools& operator=(const BallPools&) = delete;

    struct Instance {
        engine::GameObject* prefab;
        engine::GameObject* object;
        bool out;
    };
    std::vector<std::string> pools;
    std::vector<Instance> instances;
    int built = 0;

    void CreatePool(engine::GameObject& prefab, std::size_t) override { pools.push_back(prefab.name()); }
    engine::GameObject* Spawn(engine::GameObject& prefab, engine::Vector3 position, engine::Quaternion rotation) override {
        Instance* free = nullptr;
        for (Instance& i : instances)
            if (i.prefab == &prefab && !i.out) free = &i;
        if (!free) {
            instances.push_back({&prefab, &Build(prefab), false});
            free = &instances.back();
        }
        free->object->localPosition = position;
        free->object->localRotation = rotation;
        free->out = true;
        free->object->SetActive(true);
        return free->object;
    }
    void Despawn(engine::GameObject& object) override {
        for (Instance& i : instances)
            if (i.object == &object) i.out = false;
        object.SetActive(false);
    }
    // The template names of the instances now out, in the order they were first built.
    std::vector<std::string> Out() const {
        std::vector<std::string> out;
        for (const Instance& i : instances)
            if (i.out) out.push_back(i.prefab->name());
        return out;
    }

private:
    engine::GameObject& Build(engine::GameObject& prefab) {
        ++built;
        engine::GameObject& object = scene_.CreateGameObject(prefab.name() + " (pooled)");
        object.SetActive(false);
        if (const Ball* tuning = prefab.GetComponent<Ball>()) {
            object.AddComponent<FakeBallBody>();
            object.AddComponent<BallTrail>();
            engine::GameObject& glow = scene_.CreateGameObject("Crit Glow", &object);
            glow.SetActive(false);
            Ball& ball = object.AddComponent<Ball>();
            ball.angleRatio = tuning->angleRatio;
            ball.speedRatio = tuning->speedRatio;
            ball.rotationSpeedRatioMin = tuning->rotationSpeedRatioMin;
            ball.rotationSpeedRatioMax = tuning->rotationSpeedRatioMax;
            ball.critBallGlow = &glow;
        }
        if (prefab.GetComponent<MoneyText>()) object.AddComponent<MoneyText>();
        return object;
    }

    engine::Scene& scene_;
    Installation installed_{this};
};

// The critical-shot sounds the balls asked for.
class RecordingBallSounds final : public BallSounds {
public:
    RecordingBallSounds() = default;
    RecordingBallSounds(const RecordingBallSounds&) = delete;
    RecordingBallSounds& operator=(const RecordingBallSounds&) = delete;

    std::vector<std::string> played;
    std::vector<engine::Vector3> flightPath; // where the flight sound was moved to
    SoundId next = 0;
    SoundId PlayBallSound(Sound sound, engine::Vector3 position) override {
        played.push_back(std::to_string(static_cast<int>(sound)) + " at " + At(position));
        return ++next;
    }
    void MoveSound(SoundId sound, engine::Vector3 position) override {
        if (sound == next) flightPath.push_back(position);
    }

private:
    Installation installed_{this};
};

// The ball reports of the game hub, in the order they were raised.
class BallReports {
public:
    std::vector<std::string> log;
    BallReports() {
        EventManager::OnBasket.Subscribe(this, [this](int id) { log.push_back("Basket " + std::to_string(id)); });
        EventManager::OnCriticalBasket.Subscribe(this, [this] { log.push_back("CriticalBasket"); });
        EventManager::OnMissedBasket.Subscribe(this, [this](int id) { log.push_back("MissedBasket " + std::to_string(id)); });
        EventManager::OnHoopBackboardHit.Subscribe(this, [this](int id) { log.push_back("HoopBackboardHit " + std::to_string(id)); });
        EventManager::OnHoopBackboardNotHit.Subscribe(this, [this](int id) { log.push_back("HoopBackboardNotHit " + std::to_string(id)); });
    }
    ~BallReports() {
        EventManager::OnBasket.Unsubscribe(this);
        EventManager::OnCriticalBasket.Unsubscribe(this);
        EventManager::OnMissedBasket.Unsubscribe(this);
        EventManager::OnHoopBackboardHit.Unsubscribe(this);
        EventManager::OnHoopBackboardNotHit.Unsubscribe(this);
    }
    BallReports(const BallReports&) = delete;
    BallReports& operator=(const BallReports&) = delete;
    std::vector<std::string> Take() { return std::exchange(log, {}); }
};

// The freestyle player as the balls see it.
class FakeFreeStyle final : public FreeStyleShooter {
public:
    int baskets = 0;
    PlayerAnimationController* AnimationController() const override { return nullptr; }
    void OnBasket() override { ++baskets; }
};

// A court's hoop and balls: the throw target at (1, 3.3, 0), a hoop model with its net, the two ball
// templates (inactive, as templates are) and the balls manager, started as the court scene starts it.
struct BallCourt {
    static constexpr engine::Vector3 Target{1, 3.3f, 0};

    BallPools pools;
    RecordingBallSounds sounds;
    engine::GameObject& hoopObject;
    HoopManager& hoopManager;
    engine::GameObject& target;
    engine::GameObject& net;
    NetCloth& cloth;
    engine::GameObject& fullTemplate;
    engine::GameObject& fadedTemplate;
    BallsManager& ballsManager;

    BallCourt(engine::Scene& scene, engine::GameObject& court)
        : pools(scene),
          hoopObject(scene.CreateGameObject("hoop manager", &court)),
          hoopManager(hoopObject.AddComponent<HoopManager>()),
          target(scene.CreateGameObject("throw target", &hoopObject)),
          net(scene.CreateGameObject("net", &hoopObject)),
          cloth(net.AddComponent<NetCloth>()),
          fullTemplate(Template(scene, "Ball")),
          fadedTemplate(Template(scene, "Ball Faded")),
          ballsManager(court.AddComponent<BallsManager>()) {
        target.localPosition = Target;
        hoopManager.throwTargetPosition = &target;
        hoopManager.Init();
        ballsManager.ballTemplate = &fullTemplate;
        ballsManager.ball_fadedTemplate = &fadedTemplate;
        ballsManager.hoopManager = &hoopManager;
        ballsManager.Init();
    }
    BallCourt(const BallCourt&) = delete;
    BallCourt& operator=(const BallCourt&) = delete;

    // Puts a hoop model with the court's net in place, as the court visuals do.
    void ShowHoop(engine::Scene& scene) {
        engine::GameObject& model = scene.CreateGameObject("hoop model", &hoopObject);
        model.SetActive(false);
        model.AddComponent<Hoop>().cloth = &cloth;
        model.SetActive(true);
    }

private:
    static engine::GameObject& Template(engine::Scene& scene, const char* name) {
        engine::GameObject& object = scene.CreateGameObject(name);
        object.SetActive(false);
        object.AddComponent<Ball>();
        return object;
    }
};

} // namespace balls
