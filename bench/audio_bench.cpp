// Cost of mixing one frame (1/60 s at the device rate) of the court's sound: both music loops, a
// crowd, the ambiance and a rim hit every few frames, and the heap allocations it makes (0).
#include "core/data/ShippedContent.h"
#include "court/audio/AudioPlayer_SO.h"
#include "court/audio/BallCollisionSoundFxPlayerOnRim.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SoundPool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Random.h"

#include "bench/support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <vector>

static void BM_CourtMixFrame(benchmark::State& state) {
    ShippedContent::Use();
    engine::Scene scene;
    engine::AudioEngine audio;
    engine::SystemRandom random(1);
    engine::SoundPool pool(audio, scene, random);
    AudioPlayer_SO& player = AudioPlayer_SO::Instance();
    player.Connect(audio, pool);
    player.PlaySound(FxSoundType::Music_Loop_1, FxSoundGroup::Music1, false);
    player.PlaySound(FxSoundType::Music_loop_2, FxSoundGroup::Music2, false);
    player.PlaySound(FxSoundType::Spectators_1, FxSoundGroup::Spectators, engine::Vector3{-4, 1, 6}, false);
    player.PlayCourtAmbianceSound(FxSoundType::Ambiance_Stadium);
    auto& rim = scene.CreateGameObject("Rim").AddComponent<BallCollisionSoundFxPlayerOnRim>();
    auto& collider = scene.CreateGameObject("RimFront", &rim.gameObject());
    rim.collidersPositions[collider.GetObjectId()] = RimColliderPosition::Front;
    BallContact contact;
    contact.thisCollider = collider.GetObjectId();
    contact.relativeVelocity = {0, -4, 1};
    std::vector<engine::GameObject*> balls;
    for (int i = 0; i < 8; ++i) balls.push_back(&scene.CreateGameObject("Ball"));

    constexpr int kRate = 44100;
    std::vector<float> block(kRate / 60);
    long frame = 0;
    auto step = [&] {
        if (++frame % 10 == 0) {
            contact.ball = balls[static_cast<std::size_t>(frame / 10 % 8)]->GetObjectId();
            rim.hitTimes.clear(); // as if no ball had sounded on the rim yet
            rim.OnBallContact(contact);
        }
        audio.Render(block.data(), block.size(), kRate);
    };
    for (int i = 0; i < 100; ++i) step(); // the sounds' voices are all in use once

    const long before = bench::Allocations();
    for (auto _ : state) step();
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations()));
    player.Disconnect();
}
BENCHMARK(BM_CourtMixFrame);
