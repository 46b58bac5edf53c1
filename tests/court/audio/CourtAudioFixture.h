/*
 * Connects the shared sound player to an audio engine, a source pool and a frame loop that belong
 * to one test, so that a test can start sounds, step time and inspect the sources. Playing sounds
 * are read from the children of the scene's "Sounds" object. The player, the event and the tween
 * runner outlive the test, so the destructor detaches them before the members go.
 */
#pragma once

#include "core/bootstrap/AssetRoutineRunner.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/ShippedContent.h"
#include "core/data/Slot_SO.h"
#include "core/events/EventManager.h"
#include "court/audio/AudioPlayer_SO.h"
#include "engine/assets/ResourceLoader.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundPool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Random.h"
#include "engine/tween/TweenRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// A court with the sound player connected to a silent engine, stepped frame by frame. The sound
// table is the fixture's own ("fixture") or the shipped one ("shipped"); in the fixture every sound
// plays a clip named after its type. The player seated on the active slot has id kActivePlayer.
class CourtAudio : public ::testing::Test {
public:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr int kActivePlayer = 5;

    // A copy of the source's state, which stays valid after the source stops or plays something
    // else.
    struct Playing {
        std::string clip;
        std::string group;
        float volume;
        engine::Vector3 position;
        float spatialBlend;
        bool bypassReverbZones;
    };

    explicit CourtAudio(bool shippedSounds = false) {
        // The time scale is global, and an earlier test may have left it changed.
        engine::Time::SetTimeScale(1);
        ShippedContent::Use();
        GlobalVariablesHolder_SO::Instance().SetToDefaultValues();
        GameContstansHolder_SO::Instance();
        if (!shippedSounds)
            engine::ResourceLoader::SetDefaultRoot(std::filesystem::path(QV_TEST_FIXTURES) / "audio" / "data");
        // Unloading first makes the next Instance() load the table under the root just chosen
        // instead of returning a loaded one. The settings and constants above were fetched before
        // the root changed.
        DataAsset<AudioPlayer_SO>::Unload();
        AudioPlayer_SO::Instance();
        ShippedContent::Use();

        engine::tween::TweenRunner::Default().Attach(loop);
        audio.AttachTo(loop);
        pool = std::make_unique<engine::SoundPool>(audio, scene, random, 16);
        player().Connect(audio, *pool);
        scene.CreateGameObject("AssetRoutineRunner").AddComponent<AssetRoutineRunner>().Init();

        card.id = kActivePlayer;
        activeSlot.AssignedPlayer(&card);
        EventManager::OnGetActiveSlot.Subscribe(this, [this]() -> Slot_SO* { return &activeSlot; });
    }
    ~CourtAudio() override {
        // The handler captures this, so it must be gone before the fixture is. The player is
        // disconnected before the pool it was given is destroyed.
        EventManager::OnGetActiveSlot.Unsubscribe(this);
        player().Disconnect();
        engine::tween::TweenRunner::Default().KillAll();
        pool.reset();
        DataAsset<AudioPlayer_SO>::Unload();
    }

    static AudioPlayer_SO& player() { return AudioPlayer_SO::Instance(); }
    engine::AudioMixer& mixer() { return audio.mixer(); }

    void Frames(float seconds) {
        // Rounds to the nearest whole frame, so 0.35 s is 21 frames even if the division lands
        // just below 21.
        for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i) loop.RunFrame(kFrame);
    }

    // The sounds playing now, in pool order.
    std::vector<Playing> PlayingSounds() const {
        std::vector<Playing> playing;
        for (const engine::GameObject* object : scene.Find("Sounds")->children()) {
            const auto* source = object->GetComponent<engine::AudioSource>();
            // Sources that have finished stay in the pool as children and are skipped.
            if (!source->isPlaying()) continue;
            playing.push_back({source->clip->name(), audio.mixer().GroupName(source->group), source->volume,
                               object->WorldPosition(), source->spatialBlend, source->bypassReverbZones});
        }
        return playing;
    }

    void StopAll() {
        for (engine::GameObject* object : scene.Find("Sounds")->children()) object->GetComponent<engine::AudioSource>()->Stop();
    }

    template <typename T>
    T& AddTo(const std::string& name, engine::Vector3 at = {}) {
        engine::GameObject& object = scene.CreateGameObject(name);
        // The position is set before the component is added, so a component that reads its place
        // on being enabled finds the right one.
        object.localPosition = at;
        return object.AddComponent<T>();
    }

    // The scene is declared first because the loop is built on it; members are destroyed in
    // reverse order.
    engine::Scene scene;
    engine::AudioEngine audio;
    engine::Loop loop{scene};
    engine::SystemRandom random{7};
    std::unique_ptr<engine::SoundPool> pool;
    Card_Player_SO card;
    Slot_SO activeSlot;
};
