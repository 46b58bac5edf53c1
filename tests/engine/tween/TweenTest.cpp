#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenRunner.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::tween::Ease;
using engine::tween::LoopType;
using engine::tween::TweenHandle;

struct TweenTest : ::testing::Test {
    engine::tween::TweenRunner runner;
    float value = 0;
    std::string log;

    engine::tween::ValueTween<float>& ValueTo(float end, float duration) {
        return runner.To<float>([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    void Run(int frames, float dt = 0.1f) {
        for (int i = 0; i < frames; ++i) runner.Tick(dt, dt);
    }
};

TEST_F(TweenTest, RunsFromTheValueAtItsStartAfterTheDelay) {
    auto& t = ValueTo(10, 1);
    t.SetEase(Ease::Linear).SetDelay(0.5f).OnComplete([this] { log += "done"; });
    value = 2; // read when the delay is over, not at creation
    Run(5);
    EXPECT_FLOAT_EQ(value, 2);
    Run(5);
    EXPECT_NEAR(value, 2 + 8 * 0.5f, 1e-4f);
    Run(5);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(log, "done");
    EXPECT_EQ(runner.ActiveCount(), 0u);
}

TEST_F(TweenTest, ZeroOrNegativeDurationCompletesAtTheFirstUpdateEvenWithTimeStopped) {
    for (float duration : {0.0f, -1.0f}) {
        value = 0;
        log.clear();
        TweenHandle h = ValueTo(5, duration).OnComplete([this] { log += "done"; });
        runner.Tick(0, 0);
        EXPECT_FLOAT_EQ(value, 5) << duration;
        EXPECT_EQ(log, "done");
        EXPECT_FALSE(h.IsActive());
    }
}

TEST_F(TweenTest, LoopsRestartOrYoyo) {
    struct Case {
        LoopType type;
        int loops;
        float at1_25;   // value after 1.25 s of 1 s loops from 0 to 1
        float finalValue;
    };
    for (const Case& c : {Case{LoopType::Restart, 2, 0.25f, 1}, Case{LoopType::Yoyo, 2, 0.75f, 0},
                          Case{LoopType::Yoyo, 3, 0.75f, 1}}) {
        value = 0;
        log.clear();
        ValueTo(1, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([this] { log += "done"; });
        Run(5, 0.25f);
        EXPECT_NEAR(value, c.at1_25, 1e-4f) << c.loops;
        EXPECT_EQ(log, "");
        Run(20, 0.25f);
        EXPECT_FLOAT_EQ(value, c.finalValue) << c.loops;
        EXPECT_EQ(log, "done"); // once
    }
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
    for (int loops : {engine::tween::kInfiniteLoops, 1 << 30}) {
        TweenHandle h = ValueTo(1, 0.5f).SetLoops(loops, LoopType::Yoyo);
        Run(1000);
        EXPECT_TRUE(h.IsPlaying()) << loops;
        h.Kill();
        runner.Tick(0, 0);
    }
}

TEST_F(TweenTest, KillWithOrWithoutCompleting) {
    TweenHandle plain = ValueTo(10, 1).SetEase(Ease::Linear).OnComplete([this] { log += "plain"; });
    Run(5);
    plain.Kill();
    Run(10);
    EXPECT_NEAR(value, 5, 1e-4f);
    EXPECT_EQ(log, "");
    EXPECT_FALSE(plain.IsActive());

    TweenHandle completed = ValueTo(20, 1).OnComplete([this] { log += "completed"; });
    Run(1);
    completed.Kill(true);
    EXPECT_FLOAT_EQ(value, 20);
    EXPECT_EQ(log, "completed");
    completed.Kill(true); // a second kill does nothing
    EXPECT_EQ(log, "completed");
}

TEST_F(TweenTest, PausePlayAndRewind) {
    TweenHandle h = ValueTo(10, 1).SetEase(Ease::Linear).SetAutoKill(false).OnComplete([this] { log += "done;"; });
    Run(3);
    h.Pause();
    Run(5);
    EXPECT_NEAR(value, 3, 1e-4f);
    EXPECT_FALSE(h.IsPlaying());
    h.Play();
    Run(10);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_TRUE(h.IsActive()); // kept: auto-kill is off

    h.Rewind();
    EXPECT_FLOAT_EQ(value, 0);
    Run(3);
    EXPECT_FLOAT_EQ(value, 0); // rewound tweens wait paused
    h.Play();
    Run(10);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(log, "done;done;");
}

TEST_F(TweenTest, UnscaledTweensRunWhileScaledTimeStands) {
    float scaled = 0, unscaled = 0;
    runner.To<float>([&] { return scaled; }, [&](float v) { scaled = v; }, 1, 1).SetEase(Ease::Linear);
    runner.To<float>([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1, 1).SetEase(Ease::Linear).SetUpdate(true);

    engine::Scene scene;
    engine::Loop loop(scene, [] { return 0.0; });
    runner.Attach(loop);
    engine::Time::SetTimeScale(0);
    for (int i = 0; i < 30; ++i) loop.RunFrame(1.0f / 60);
    engine::Time::SetTimeScale(1);
    EXPECT_FLOAT_EQ(scaled, 0);
    EXPECT_NEAR(unscaled, 0.5f, 1e-3f);
}

TEST_F(TweenTest, LinkedTweenDiesWithItsObject) {
    engine::Scene scene;
    auto& object = scene.CreateGameObject("target");
    TweenHandle h = ValueTo(1, 1).SetLink(object);
    Run(1);
    scene.DestroyImmediate(object);
    const float before = value;
    Run(3);
    EXPECT_FLOAT_EQ(value, before);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, SequenceAppendsJoinsAndCallsBack) {
    float other = 0;
    auto& seq = runner.CreateSequence();
    seq.AppendCallback([this] { log += "start;"; })
        .Append(ValueTo(1, 1).SetEase(Ease::Linear).OnComplete([this] { log += "first;"; }))
        .Join(runner.To<float>([&] { return other; }, [&](float v) { other = v; }, 4, 2).SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .AppendCallback([this] { log += "after;"; })
        .Append(ValueTo(3, 1).SetEase(Ease::Linear));
    seq.OnComplete([this] { log += "all;"; });
    EXPECT_FLOAT_EQ(seq.Duration(), 3.5f);

    Run(5);  // 0.5 s: both joined tweens run together
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    EXPECT_NEAR(other, 1, 1e-4f);
    EXPECT_EQ(log, "start;");
    Run(20); // 2.5 s: the interval after the longer of the two
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_FLOAT_EQ(other, 4);
    EXPECT_EQ(log, "start;first;after;");
    Run(5); // 3 s: the last one reads its start value when it starts
    EXPECT_NEAR(value, 2, 1e-4f);
    Run(10);
    EXPECT_FLOAT_EQ(value, 3);
    EXPECT_EQ(log, "start;first;after;all;");
    EXPECT_EQ(runner.ActiveCount(), 0u);
}

TEST_F(TweenTest, LoopingSequenceRestartsItsTweensAndCallbacks) {
    auto& seq = runner.CreateSequence();
    seq.Append(ValueTo(1, 1).SetEase(Ease::Linear)).AppendCallback([this] { log += "x"; });
    seq.SetLoops(3);
    Run(15); // 1.5 s
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    EXPECT_EQ(log, "x");
    Run(20);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_EQ(log, "xxx");
}

TEST_F(TweenTest, KillingASequenceWithCompleteFinishesEveryPart) {
    float other = 0;
    auto& seq = runner.CreateSequence();
    seq.Append(ValueTo(1, 1))
        .AppendCallback([this] { log += "cb;"; })
        .Append(runner.To<float>([&] { return other; }, [&](float v) { other = v; }, 7, 1));
    TweenHandle h = seq;
    Run(2);
    h.Kill(true);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_FLOAT_EQ(other, 7);
    EXPECT_EQ(log, "cb;");
}

TEST_F(TweenTest, ColorsTweenChannelByChannel) {
    engine::Color c{0, 0, 0, 0};
    runner.To<engine::Color>([&] { return c; }, [&](engine::Color v) { c = v; }, engine::Color{1, 0.5f, 0, 1}, 1)
        .SetEase(Ease::Linear);
    Run(5);
    EXPECT_NEAR(c.r, 0.5f, 1e-4f);
    EXPECT_NEAR(c.g, 0.25f, 1e-4f);
    EXPECT_NEAR(c.a, 0.5f, 1e-4f);
}

} // namespace
