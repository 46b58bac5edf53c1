#pragma once

#include "core/bootstrap/PlatformServices.h"
#include "court/scene/PoolManagerPools.h"
#include "engine/anim/AnimationRunner.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/PoolManager.h"
#include "engine/assets/ResourceLoader.h"
#include "engine/assets/SceneManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SoundPool.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/input/InputFeed.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputFeed.h"
#include "engine/input/ScriptedUiDriver.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Random.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutSystem.h"

#include <functional>
#include <memory>
#include <optional>

class GameManager;

// Runs the game scene on a frame loop over the given platform services: the same for the
// desktop, headless runs and tests. It owns the engine services the game runs on, hooked to the
// loop in the frame order: input (the pointer feed, or a script in headless runs), physics steps,
// the update, animators and tweens, the camera brain, layout.
class GameHost {
public:
    // realtime: monotonic seconds that keep counting while the game is paused. A script, when
    // given, plays its taps and gestures into the pointer feed and its presses and expectations on
    // the game's UI; its expectations can read the value "cash" (the total cash). A step that does
    // not hold throws engine::input::InputScriptError from RunFrame; an expectation on a value of
    // another name throws it here.
    GameHost(const PlatformServices& services, engine::Loop::RealtimeSource realtime,
             std::optional<engine::input::InputScript> script = std::nullopt);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    void RunFrame(float unscaledDeltaTime);
    // The application goes to the background (true) or returns (false).
    void SetPaused(bool paused);
    // The application closes: delivers the quit notice (once).
    void Quit();

    GameManager& gameManager() { return *gameManager_; }
    engine::Scene& scene() { return scene_; }
    engine::Loop& loop() { return loop_; }
    // The game's sound: silent (the null output) until the desktop gives it a device.
    engine::AudioEngine& audio() { return audio_; }
    // Raw pointer input of the frame: the desktop window fills it.
    engine::input::InputFeed& inputFeed() { return inputFeed_; }
    engine::input::InputSystem& input() { return input_; }
    engine::SceneManager& scenes() { return sceneManager_; }
    engine::AssetCatalogue& catalogue() { return catalogue_; }
    engine::PhysicsWorld& physics() { return physics_; }
    // True once a given script has played to its end.
    bool scriptFinished() const { return script_ && script_->finished() && scriptUi_->finished(); }

private:
    engine::GameObject* PickAt(engine::Vector2 screenPosition);

    PlatformServices services_;
    // Installed first and put back last, so that the game's objects find them until they have gone.
    PlatformServices::Installation servicesInstalled_{&services_};
    engine::AudioEngine audio_;
    // The scene manager only keeps a reference to the scene at construction; it is declared first
    // so that it outlives the scene, whose objects unsubscribe from its notices as they go.
    engine::ResourceLoader content_;
    engine::ComponentRegistry components_;
    engine::SceneManager sceneManager_{scene_, content_, components_};
    engine::Scene scene_;
    engine::Loop loop_;
    engine::PhysicsWorld physics_{scene_};
    engine::AssetCatalogue catalogue_{loop_, sceneManager_, content_};
    engine::PoolManager poolManager_{loop_, scene_, sceneManager_.builder(), content_};
    PoolManagerPools pools_{poolManager_};
    ObjectPools::Installation poolsInstalled_{&pools_};
    engine::input::InputFeed inputFeed_;
    std::unique_ptr<engine::input::ScriptedInputFeed> script_;
    engine::input::InputSystem input_{inputFeed_};
    engine::EventSystem uiEvents_{scene_};
    std::unique_ptr<engine::input::ScriptedUiDriver> scriptUi_; // with script_
    engine::SystemRandom soundRandom_;
    std::unique_ptr<engine::SoundPool> soundPool_; // its objects live in scene_, so it goes first
    engine::LayoutSystem layout_{scene_};
    GameManager* gameManager_ = nullptr;
};
