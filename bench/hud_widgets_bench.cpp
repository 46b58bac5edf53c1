// The per-frame cost of the HUD widgets and the heap allocations it makes (0 in steady state):
// countdown texts ticking with their seconds showing, attention badges pulsing, and coins flying
// to their counters, a new money request every 40 frames, after a warm-up that fills the pools.
#include "bench/support/FrameAllocations.h"
#include "core/bootstrap/ICounter.h"
#include "core/data/ShippedContent.h"
#include "core/events/UIEventManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/shell/PanelTree.h"
#include "ui/shell/hud/AttentionNotification.h"
#include "ui/shell/hud/HudEffectsBuilder.h"
#include "ui/shell/hud/MoneyAnimationController.h"
#include "ui/shell/timers/CounterTimeTextSetter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Builds a small HUD in a scene of its own and times whole loop frames of it. The loop updates the
// countdown owner, which lowers the counters and ticks their texts, while badges and coins are set
// going through UI events and the tween runner is attached to the same loop. Each frame advances
// by the fixed step below, so a run does not depend on the machine's speed.
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kCountdowns = 12, kBadges = 6, kFramesPerMoneyRequest = 40;

// Both accessors read the same seconds, so the two forms of the remaining time agree. It starts at
// 3540 s, just under an hour.
struct RunningDown : ICounter {
    double seconds = 59 * 60;
    engine::TimeSpan RemainingTimeByTimeSpan() const override { return engine::TimeSpan::FromSeconds(seconds); }
    float RemainingTimeByFloat() const override { return static_cast<float>(seconds); }
};

// Ticks the countdowns as their panels do, each from its own counter.
struct CountdownOwner : engine::Component {
    std::vector<CounterTimeTextSetter*> setters;
    // Entry i belongs to setter i. Each counter has its own heap block because its setter is given
    // a raw pointer, which must stay valid when this vector grows.
    std::vector<std::unique_ptr<RunningDown>> counters;
    CountdownOwner() : Component(/*receivesUpdate=*/true) {}
    void Update() override {
        for (std::size_t i = 0; i < setters.size(); ++i) {
            // Lowered before the setter ticks, so the text is worked out from this frame's time,
            // and held at zero rather than going negative.
            counters[i]->seconds = std::max(0.0, counters[i]->seconds - kFrame);
            setters[i]->Tick(kFrame);
        }
    }
};

// The member order matters: the loop and the object references are initialised from the scene, and
// the owner from the HUD node, so each must follow what it uses.
struct HudScene {
    engine::Scene scene;
    engine::Loop loop{scene, [] { return 0.0; }};
    engine::GameObject& ui = scene.CreateGameObject("UI");
    MoneyAnimationController& coins = HudEffectsBuilder::BuildMoneyAnimation(ui);
    engine::GameObject& hud = PanelTree::Root(ui, "HUD", 200);
    CountdownOwner& owner = hud.AddComponent<CountdownOwner>();
    std::vector<AttentionNotification*> badges;
    int frame = 0;

    HudScene() {
        engine::tween::TweenRunner::Default().Attach(loop);
        coins.Init();
        for (int i = 0; i < kCountdowns; ++i) {
            engine::GameObject& node = PanelTree::Placed(hud, "Countdown", {0.5f, 0.5f}, {200, 40});
            auto& setter = node.AddComponent<CounterTimeTextSetter>();
            auto& texts = setter.TimerTextElements();
            texts.firstTimeText = &PanelTree::AddText(PanelTree::Stretched(node, "A"), "", 28, {1, 1, 1, 1});
            texts.secondTimeText = &PanelTree::AddText(PanelTree::Stretched(node, "B"), "", 28, {1, 1, 1, 1});
            texts.firstUnitText = &PanelTree::AddText(PanelTree::Stretched(node, "C"), "", 28, {1, 1, 1, 1});
            texts.secondUnitText = &PanelTree::AddText(PanelTree::Stretched(node, "D"), "", 28, {1, 1, 1, 1});
            owner.counters.push_back(std::make_unique<RunningDown>());
            // Staggers the countdowns so that their seconds do not all change in the same frame:
            // the last of the twelve starts at 3540 - 80.3 = 3459.7 s.
            owner.counters.back()->seconds -= i * 7.3;
            setter.Init(owner.counters.back().get(), nullptr, false);
            owner.setters.push_back(&setter);
        }
        for (int i = 0; i < kBadges; ++i) {
            engine::GameObject& node = PanelTree::Placed(hud, "Badge", {0.1f + 0.15f * i, 0.05f}, {52, 52});
            auto& badge = node.AddComponent<AttentionNotification>();
            // Each badge gets a different type, set before Init, and the event below names that
            // type to show a count of 1 to 6.
            badge.attentionNotificationType = static_cast<AttentionNotificationType>(i);
            badge.iconImage = &PanelTree::AddImage(node, {1, 0.35f, 0.35f, 1}, false);
            badge.countText = &PanelTree::AddText(PanelTree::Stretched(node, "Count"), "", 26, {1, 1, 1, 1});
            badge.tweenDisplayFrequency = 2; // short pauses, so that the series start and end often
            badge.Init();
            badges.push_back(&badge);
            UIEventManager::ShowAttentionNotification(badge.attentionNotificationType, i + 1, true);
        }
    }
    // The default runner is shared and outlives this scene, so its tweens are ended here, while
    // the objects they may act on still exist.
    ~HudScene() { engine::tween::TweenRunner::Default().KillAll(); }

    // Requests money before running the loop, on frames 0, 40, 80 and so on, which makes 30
    // requests in the 1200 warm-up frames and 90 in the 3600 measured ones.
    void Frame() {
        if (frame++ % kFramesPerMoneyRequest == 0) UIEventManager::AnimateMoney(frame % 2 == 0);
        loop.RunFrame(kFrame);
    }
};

void BM_HudWidgetsFrame(benchmark::State& state) {
    ShippedContent::Use();
    HudScene hud;
    for (int i = 0; i < 20 * 60; ++i) hud.Frame(); // every pulse series and coin flight seen at least once

    bench::FrameAllocations allocations;
    for (auto _ : state) allocations.Measure([&] { hud.Frame(); });
    allocations.Report(state);
    // Both counts are a snapshot taken after the last frame, 39 frames after the last money
    // request, not averages over the run.
    state.counters["coins in flight"] = benchmark::Counter(hud.coins.ActiveGoCount());
    state.counters["badges pulsing"] = benchmark::Counter(static_cast<double>(
        std::count_if(hud.badges.begin(), hud.badges.end(), [](const AttentionNotification* b) { return b->IsPulsing(); })));
}
// The fixed count is one minute of frames. With the 20 s of warm-up, the shortest countdown still
// has about 3380 s left, so none runs out while measured.
BENCHMARK(BM_HudWidgetsFrame)->Iterations(60 * 60);

} // namespace
