#include "core/bootstrap/Timer.h"
#include "core/bootstrap/TimerManager.h"
#include "core/bootstrap/TimersManager.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using Timing::Timer;
using Timing::TimerType;

TEST(Timer, RemainingRatioStaysFiniteForATimerOfNoLength) {
    struct Case {
        float lifeTime;
        float elapsed;
        float ratio;
    };
    for (const Case c : {Case{10, 0, 1}, Case{10, 7.5f, 0.25f}, Case{10, 12, -0.2f}, Case{0, 0, 0}, Case{0, 1, 0},
                         Case{-1, 0, 0}}) {
        Timer timer(c.lifeTime, {});
        timer.UpdateTime(c.elapsed);
        EXPECT_TRUE(std::isfinite(timer.RemainingRatio())) << c.lifeTime;
        EXPECT_FLOAT_EQ(timer.RemainingRatio(), c.ratio) << c.lifeTime << " " << c.elapsed;
    }
}

// Drives frame time through the engine loop and restores the time scale afterwards.
class SessionTimers : public testing::Test {
protected:
    ~SessionTimers() override { engine::Time::SetTimeScale(1); }

    void Frame(float seconds) {
        loop.RunFrame(seconds);
        manager.Tick();
    }

    std::shared_ptr<Timer> Make(float lifeTime, std::string name) {
        return std::make_shared<Timer>(lifeTime, [this, name](Timer&) { calls.push_back(name); });
    }

    engine::Scene scene;
    engine::Loop loop{scene, [] { return 0.0; }};
    TimersManager& manager = scene.CreateGameObject("timers").AddComponent<TimersManager>();
    std::vector<std::string> calls;
};

TEST_F(SessionTimers, ATimerOfNoLengthCallsBackAtTheNextTickOnce) {
    manager.RegisterTimer(TimerType::Session_UnScaledTimer, Make(0, "zero"));
    EXPECT_TRUE(calls.empty());
    Frame(0.016f);
    Frame(0.016f);
    EXPECT_EQ(calls, std::vector<std::string>{"zero"});
}

TEST_F(SessionTimers, TimersEndingInOneFrameCallBackInRegistrationOrderScaledFirst) {
    manager.RegisterTimer(TimerType::Session_UnScaledTimer, Make(0.5f, "unscaled"));
    manager.RegisterTimer(TimerType::Session_ScaledTimer, Make(0.9f, "scaled b"));
    manager.RegisterTimer(TimerType::Session_ScaledTimer, Make(0.4f, "scaled a"));
    Frame(0.3f);
    EXPECT_TRUE(calls.empty());
    Frame(0.7f);
    EXPECT_EQ(calls, (std::vector<std::string>{"scaled b", "scaled a", "unscaled"}));
}

TEST_F(SessionTimers, ATimeScaleOfZeroHoldsOnlyScaledTimers) {
    auto scaled = Make(1, "scaled");
    auto unscaled = Make(1, "unscaled");
    manager.RegisterTimer(TimerType::Session_ScaledTimer, scaled);
    manager.RegisterTimer(TimerType::Session_UnScaledTimer, unscaled);
    engine::Time::SetTimeScale(0);
    Frame(0.6f);
    EXPECT_FLOAT_EQ(scaled->RemainingTime, 1);
    EXPECT_FLOAT_EQ(unscaled->RemainingTime, 0.4f);
    Frame(0.6f);
    EXPECT_EQ(calls, std::vector<std::string>{"unscaled"});
    engine::Time::SetTimeScale(2);
    Frame(0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"unscaled", "scaled"}));
}

TEST_F(SessionTimers, OnlineTimerRegistrationsAreIgnored) {
    auto timer = Make(0.1f, "online");
    manager.RegisterTimer(TimerType::OnlineTimer, timer);
    manager.UnRegisterTimer(TimerType::OnlineTimer, timer);
    for (int i = 0; i < 5; ++i) Frame(0.1f);
    EXPECT_FLOAT_EQ(timer->RemainingTime, 0.1f);
    EXPECT_TRUE(calls.empty());
}

TEST_F(SessionTimers, AnUnregisteredTimerIsDroppedWithoutACallback) {
    auto first = Make(1, "first");
    manager.RegisterTimer(TimerType::Session_ScaledTimer, first);
    manager.RegisterTimer(TimerType::Session_ScaledTimer, first); // listed twice: one unregister drops one
    manager.UnRegisterTimer(TimerType::Session_ScaledTimer, first);
    manager.UnRegisterTimer(TimerType::Session_UnScaledTimer, first); // not under that type: no effect
    Frame(0.5f);
    EXPECT_FLOAT_EQ(first->RemainingTime, 0.5f);
    manager.UnRegisterTimer(TimerType::Session_ScaledTimer, first);
    Frame(1);
    EXPECT_TRUE(calls.empty());
}

TEST(SessionTimerManager, CallbacksThatChangeTheListDuringATick) {
    engine::Scene scene;
    engine::Loop loop{scene, [] { return 0.0; }};
    Timing::ScaledTimerManager manager;
    std::vector<std::string> calls;

    auto later = std::make_shared<Timer>(0.5f, [&](Timer&) { calls.push_back("later"); });
    auto spawned = std::make_shared<Timer>(0.25f, [&](Timer&) { calls.push_back("spawned"); });
    auto first = std::make_shared<Timer>(0.5f, [&](Timer&) {
        calls.push_back("first");
        manager.RegisterTimer(spawned);   // starts counting from the next tick
        manager.UnRegisterTimer(later);   // ended in this tick too, but dropped before its turn
    });
    manager.RegisterTimer(first);
    manager.RegisterTimer(later);

    loop.RunFrame(0.5f);
    manager.Tick();
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    ASSERT_EQ(manager.Timers().size(), 1u);
    EXPECT_FLOAT_EQ(spawned->RemainingTime, 0.25f);

    loop.RunFrame(0.25f);
    manager.Tick();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "spawned"}));
    EXPECT_TRUE(manager.Timers().empty());
}

} // namespace
