#include "engine/core/Loop.h"
#include "engine/core/RoutineFrames.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Routine;

struct Runner : engine::Component {};

struct RoutineTest : ::testing::Test {
    engine::Scene scene;
    engine::Loop loop{scene, [this] { return clock; }};
    double clock = 0;
    Runner& runner = scene.CreateGameObject("runner").AddComponent<Runner>();
    std::vector<std::string> log;

    void Frame(float dt = 0.1f) {
        clock += dt;
        loop.RunFrame(dt);
    }
    void TearDown() override { engine::Time::SetTimeScale(1); }
};

TEST_F(RoutineTest, FirstSegmentRunsAtOnceAndNextFrameWaitsOneFrame) {
    runner.StartRoutine([](std::vector<std::string>& log) -> Routine {
        log.push_back("start");
        co_await engine::NextFrame{};
        log.push_back("frame " + std::to_string(engine::Time::frameCount()));
    }(log));
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    Frame();
    EXPECT_EQ(log.back(), "frame 1");
    EXPECT_EQ(scene.routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, EndOfFrameResumesAfterTheUpdateOfTheSameFrame) {
    struct Updater : engine::Component {
        std::vector<std::string>* log;
        explicit Updater(std::vector<std::string>* l) : Component(true), log(l) {}
        void Update() override {
            log->push_back("update");
            if (engine::Time::frameCount() == 1)
                StartRoutine([](std::vector<std::string>& log) -> Routine {
                    co_await engine::EndOfFrame{};
                    log.push_back("end of frame " + std::to_string(engine::Time::frameCount()));
                }(*log));
        }
    };
    scene.CreateGameObject("u").AddComponent<Updater>(&log);
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"update", "end of frame 1"}));
}

TEST_F(RoutineTest, ScaledSecondsFollowTheTimeScaleAndRealSecondsDoNot) {
    engine::Time::SetTimeScale(0.5f);
    runner.StartRoutine([](std::vector<std::string>& log) -> Routine {
        co_await engine::Seconds{1.0f};
        log.push_back("scaled");
    }(log));
    runner.StartRoutine([](std::vector<std::string>& log) -> Routine {
        co_await engine::RealSeconds{1.0f};
        log.push_back("real");
    }(log));
    for (int i = 0; i < 10; ++i) Frame(0.1001f);
    EXPECT_EQ(log, (std::vector<std::string>{"real"}));
    for (int i = 0; i < 10; ++i) Frame(0.1001f);
    EXPECT_EQ(log, (std::vector<std::string>{"real", "scaled"}));
}

TEST_F(RoutineTest, UntilAndNestedRoutinesResumeTheirCaller) {
    bool ready = false;
    auto child = [](bool& ready, std::vector<std::string>& log) -> Routine {
        co_await engine::Until{[&ready] { return ready; }};
        log.push_back("child done");
    };
    runner.StartRoutine([](auto child, bool& ready, std::vector<std::string>& log) -> Routine {
        co_await child(ready, log);
        log.push_back("parent resumed");
    }(child, ready, log));
    Frame();
    Frame();
    EXPECT_TRUE(log.empty());
    ready = true;
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"child done", "parent resumed"}));
}

TEST_F(RoutineTest, DisablingOrDestroyingTheOwnerStopsItsRoutines) {
    auto forever = [](std::vector<std::string>& log) -> Routine {
        for (;;) {
            co_await engine::NextFrame{};
            log.push_back("tick");
        }
    };
    runner.StartRoutine(forever(log));
    Frame();
    runner.SetEnabled(false);
    Frame();
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(runner.StartRoutine(forever(log)), 0u) << "a disabled component cannot start routines";

    runner.SetEnabled(true);
    const auto id = runner.StartRoutine(forever(log));
    EXPECT_TRUE(scene.routines().IsRunning(id));
    scene.DestroyImmediate(runner.gameObject());
    Frame();
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(scene.routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, ARoutineMayStopItselfAndFailuresReachTheLoop) {
    engine::RoutineId self = 0;
    self = runner.StartRoutine([](engine::RoutineId& self, Runner& runner, std::vector<std::string>& log) -> Routine {
        co_await engine::NextFrame{};
        runner.StopRoutine(self);
        log.push_back("after stop");
        co_await engine::NextFrame{};
        log.push_back("never");
    }(self, runner, log));
    Frame();
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"after stop"}));

    runner.StartRoutine([]() -> Routine {
        co_await engine::NextFrame{};
        throw std::runtime_error("broken routine");
    }());
    EXPECT_THROW(Frame(), std::runtime_error);
}

// A routine started again once the last one is done runs in the frame that one left, and frames
// of one size class are never handed out twice at once.
TEST_F(RoutineTest, AFinishedRoutinesFrameIsReusedByTheNext) {
    auto wait = [](std::vector<std::string>& log) -> Routine {
        co_await engine::Seconds{0.15f};
        log.push_back("back");
    };
    Routine first = wait(log);
    const void* firstFrame = first.handle().address();
    Routine alongside = wait(log);
    EXPECT_NE(alongside.handle().address(), firstFrame);
    runner.StartRoutine(std::move(first));
    Frame();
    Frame();
    ASSERT_EQ(log, (std::vector<std::string>{"back"}));
    Routine next = wait(log);
    EXPECT_EQ(next.handle().address(), firstFrame);

    void* small = engine::RoutineFrames::Allocate(100);
    engine::RoutineFrames::Release(small, 100);
    EXPECT_EQ(engine::RoutineFrames::Allocate(70), small) << "the same size class";
    void* large = engine::RoutineFrames::Allocate(engine::RoutineFrames::kLargestKept + 1);
    EXPECT_NE(large, small);
    engine::RoutineFrames::Release(large, engine::RoutineFrames::kLargestKept + 1);
    engine::RoutineFrames::Release(small, 70);
}

} // namespace
