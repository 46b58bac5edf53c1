#pragma once

#include "core/bootstrap/ReferenceManager.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/CurrencyManager_SO.h"
#include "core/data/DataAsset.h"
#include "core/data/EconomyVariables_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/ShippedContent.h"
#include "core/data/Slot_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "court/scene/MapReferenceManager.h"
#include "court/moneytext/MoneyText.h"
#include "court/moneytext/MoneyTextManager.h"
#include "court/scene/ObjectPools.h"
#include "court/figures/FigureAnimator.h"
#include "court/figures/FigureSounds.h"
#include "court/figures/PlayerAnimationController.h"
#include "court/figures/PlayerAnimationEventController.h"
#include "court/figures/Player_InCourt.h"
#include "economy/level/LevelManager.h"
#include "economy/players/PlayersManager.h"
#include "court/shooting/ShootBasketIncome_Active.h"
#include "engine/assets/ResourceLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/platform/Random.h"
#include "tests/court/ball/BallCourt.h"

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace shooting {

// The constants of tests/fixtures/shooting: critMultiplier 3 (not the usual 2, so that a wrong
// multiplier shows), levelMultiplier 1.3 and baseXp 10 (13 XP to level 2), swipe distance limit
// 1200, swipe curve 0.4 at 0 and 0.8 at 1, no cash. Loaded afresh for each test.
class FixtureRoot {
public:
    FixtureRoot() {
        Unload();
        engine::ResourceLoader::SetDefaultRoot(std::filesystem::path(QV_TEST_FIXTURES) / "shooting");
    }
    ~FixtureRoot() {
        Unload();
        ShippedContent::Use();
    }
    FixtureRoot(const FixtureRoot&) = delete;
    FixtureRoot& operator=(const FixtureRoot&) = delete;

private:
    static void Unload() {
        DataAsset<EconomyVariables_SO>::Unload();
        DataAsset<GameContstansHolder_SO>::Unload();
        DataAsset<GlobalVariablesHolder_SO>::Unload();
        DataAsset<CurrencyManager_SO>::Unload();
    }
};

// Puts a scripted random source in use for the test's life; every draw must be planned.
class ScriptedDraws {
public:
    ScriptedDraws() { previous_ = engine::Random::SetSource(&script); }
    ~ScriptedDraws() { engine::Random::SetSource(previous_ == &script ? nullptr : previous_); }
    ScriptedDraws(const ScriptedDraws&) = delete;
    ScriptedDraws& operator=(const ScriptedDraws&) = delete;

    void Push(std::initializer_list<double> values) {
        for (double v : values) script.Push(v);
    }
    engine::ScriptedRandom script;

private:
    engine::IRandomSource* previous_ = nullptr;
};

// The animator of a figure model, writing what it is asked into a log.
class FakeAnimator final : public engine::Component, public FigureAnimator {
public:
    std::vector<std::string> calls;
    void SetTrigger(std::string_view name) override { calls.push_back("set " + std::string(name)); }
    void ResetTrigger(std::string_view name) override { calls.push_back("reset " + std::string(name)); }
    void SetSpeed(float speed) override {
        std::ostringstream text;
        text << "speed " << speed;
        calls.push_back(text.str());
    }
    void SetEnabled(bool enabled) override { calls.push_back(enabled ? "enabled" : "disabled"); }
    std::string Take() {
        std::string joined;
        for (const std::string& call : calls) joined += (joined.empty() ? "" : ", ") + call;
        calls.clear();
        return joined;
    }
};

// Pools that make a fresh object per spawn and keep the returned ones; each spawn copies the
// template's MoneyText, if it has one.
class FakePools final : public ObjectPools {
public:
    explicit FakePools(engine::Scene& scene) : scene_(scene) {}
    FakePools(const FakePools&) = delete;
    FakePools& operator=(const FakePools&) = delete;

    struct Spawned {
        std::string prefab;
        engine::GameObject* instance;
        engine::Vector3 position;
        engine::Quaternion rotation;
        bool returned = false;
    };
    std::vector<std::string> pools;
    std::vector<Spawned> spawned;

    void CreatePool(engine::GameObject& prefab, std::size_t) override { pools.push_back(prefab.name()); }
    engine::GameObject* Spawn(engine::GameObject& prefab, engine::Vector3 position, engine::Quaternion rotation) override {
        engine::GameObject& instance = scene_.CreateGameObject(prefab.name() + " (pooled)");
        if (prefab.GetComponent<MoneyText>()) instance.AddComponent<MoneyText>();
        instance.localPosition = position;
        instance.localRotation = rotation;
        spawned.push_back({prefab.name(), &instance, position, rotation});
        return &instance;
    }
    void Despawn(engine::GameObject& instance) override {
        for (Spawned& s : spawned)
            if (s.instance == &instance) s.returned = true;
        instance.SetActive(false);
    }
    // The names of the spawns not yet returned, in spawn order.
    std::vector<std::string> Out() const {
        std::vector<std::string> out;
        for (const Spawned& s : spawned)
            if (!s.returned) out.push_back(s.prefab);
        return out;
    }

private:
    engine::Scene& scene_;
    Installation installed_{this};
};

// The sounds the figures asked for.
class RecordingSounds final : public FigureSounds {
public:
    RecordingSounds() = default;
    RecordingSounds(const RecordingSounds&) = delete;
    RecordingSounds& operator=(const RecordingSounds&) = delete;

    std::vector<std::string> played;
    void PlayPlayerSound(Sound sound, engine::Vector3 position) override {
        played.push_back("sound " + std::to_string(static_cast<int>(sound)) + " at " + At(position));
    }
    void BallHitGroundFromAnimation(engine::Vector3 position) override { played.push_back("ball ground at " + At(position)); }

private:
    static std::string At(engine::Vector3 p) {
        std::ostringstream text;
        text << p.x << "," << p.y << "," << p.z;
        return text.str();
    }

    Installation installed_{this};
};

// A seated player's figure on the shown court with its registry, court, animator, hoop and balls:
// the card (id 7) sits in slot index 1 at (2, 0, 3), where its balls leave the hand. Stats: 100 cash
// per shot, 2 s per shot, accuracy 0.75, critical chance 0.25; stamina 100. Each throw draws the
// critical chance, the miss (radius, angle) and the ball's spin.
struct World {
    FixtureRoot root;
    ScriptedDraws draws;
    engine::Scene scene;
    engine::Loop loop{scene, [] { return 0.0; }};
    GlobalVariablesHolder_SO& globals = GlobalVariablesHolder_SO::Instance();

    engine::GameObject& managers = scene.CreateGameObject("managers");
    ReferenceManager& refs = managers.AddComponent<ReferenceManager>();
    PlayersManager& playersManager = managers.AddComponent<PlayersManager>();
    LevelManager& levelManager = managers.AddComponent<LevelManager>();
    MoneyTextManager& moneyTextManager = managers.AddComponent<MoneyTextManager>();

    engine::GameObject& court = scene.CreateGameObject("court");
    MapReferenceManager& mapReferenceManager = court.AddComponent<MapReferenceManager>();
    balls::BallCourt ballCourt{scene, court};
    BallsManager& ballsManager = ballCourt.ballsManager;

    engine::GameObject& figureObject = scene.CreateGameObject("figure");
    Player_InCourt& figure = figureObject.AddComponent<Player_InCourt>();
    engine::GameObject& model = scene.CreateGameObject("model", &figureObject);
    FakeAnimator& animator = model.AddComponent<FakeAnimator>();
    PlayerAnimationController& animation = model.AddComponent<PlayerAnimationController>();
    PlayerAnimationEventController& animationEvents = model.AddComponent<PlayerAnimationEventController>();

    Card_Player_SO card;
    Slot_SO slot;
    Slot_SO* activeSlot = nullptr;           // the answer of GetActiveSlot
    MapReferenceManager* announcedCourt = &mapReferenceManager; // the answer of GetMapReferenceManager

    World() {
        refs.SetPlayersManager(playersManager);
        refs.SetLevelManager(levelManager);
        refs.SetMoneyTextManager(moneyTextManager);
        levelManager.Init(globals);
        mapReferenceManager.ballsManager = &ballsManager;
        figureObject.localPosition = {2, 0, 3};
        animationEvents.playerInCourt = &figure;

        card.id = 7;
        card.boostedStatValues.moneyPerShot.SetValue(100);
        card.boostedStatValues.speed.SetValue(2);
        card.boostedStatValues.accuracy.SetValue(0.75f);
        card.boostedStatValues.criticalChance.SetValue(0.25f);
        card.stamina.SetValue(100);
        slot.id = 11;
        slot.index = 1;
        slot.AssignedPlayer(&card);
        card.Slot(&slot);

        EventManager::OnGetActiveSlot.Subscribe(this, [this] { return activeSlot; });
        EventManager::OnGetMapReferenceManager.Subscribe(this, [this] { return announcedCourt; });
    }
    ~World() {
        EventManager::OnGetActiveSlot.Unsubscribe(this);
        EventManager::OnGetMapReferenceManager.Unsubscribe(this);
    }
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Starts the figure; its driver draws its rhythm offset u: 0.5 puts both timers at 0.
    ShootBasketIncome_Active& Start(double rhythmDraw = 0.5) {
        draws.Push({rhythmDraw});
        figure.Init(card, refs);
        return *figure.ShootBasketIncomeActive();
    }
    // Makes this card the one the user controls.
    void Activate() {
        activeSlot = &slot;
        EventManager::ActiveSlotSwitched(&slot);
    }
    double Cash() const { return CurrencyManager_SO::Instance().TotalCashAmount(); }
    double Xp() const { return globals.XPGainedInCurrentLevel.Value(); }
};

} // namespace shooting
