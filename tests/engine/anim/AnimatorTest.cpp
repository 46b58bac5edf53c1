#include "AnimTestSupport.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using animtest::Log;
using engine::anim::AnimationRunner;
using engine::anim::Animator;
using engine::anim::AnimatorState;

struct AnimatorTest : ::testing::Test {
    AnimationRunner runner; // outlives the scene's animators
    engine::Scene scene;
    engine::GameObject& figure = scene.CreateGameObject("figure");
    Log log;
    animtest::Recorder& recorder = figure.AddComponent<animtest::Recorder>(
        &log, std::initializer_list<const char*>{"WaitStart", "WaitHalf", "StepStart", "StepEnd", "GlideStart"});
    Animator& animator = figure.AddComponent<Animator>(animtest::FixtureGraph("stepper"), runner);

    void RecordNotices() {
        animator.onStateEnter.Subscribe(this, [this](const AnimatorState& s) { log.push_back("enter " + s.name); });
        animator.onStateExit.Subscribe(this, [this](const AnimatorState& s) { log.push_back("exit " + s.name); });
    }
    std::string State() const { return animator.currentState().name; }
};

TEST_F(AnimatorTest, TriggerStartsAStateAndItsExitTimeLeadsBackWithTheTimeLeftOver) {
    recorder.Add("StepMid", [] {});
    animator.Advance(0.1f);
    EXPECT_EQ(State(), "Wait");
    EXPECT_EQ(log, (Log{"WaitStart"}));

    animator.SetTrigger("Go");
    animator.Advance(0.1f);
    EXPECT_EQ(State(), "Step");
    EXPECT_NEAR(animator.normalizedTime(), 0.25f, 1e-5f);
    EXPECT_FALSE(animator.IsTriggerSet("Go")) << "the transition uses its trigger up";

    animator.Advance(0.35f); // past the end of Step by 0.05 s
    EXPECT_EQ(State(), "Wait");
    EXPECT_NEAR(animator.normalizedTime(), 0.05f, 1e-5f);
    EXPECT_EQ(log, (Log{"WaitStart", "StepStart", "StepMid", "StepEnd", "WaitStart"}));
}

TEST_F(AnimatorTest, ATriggerWaitsUntilAStateUsesItOrItIsReset) {
    recorder.Add("StepMid", [] {});
    animator.SetTrigger("Stop"); // Wait has no way out on Stop
    animator.Advance(0.1f);
    EXPECT_EQ(State(), "Wait");
    EXPECT_TRUE(animator.IsTriggerSet("Stop"));
    animator.SetTrigger(engine::anim::TriggerHash("Go"));
    animator.Advance(0.1f); // Step takes the kept Stop at once
    EXPECT_EQ(State(), "Wait");
    EXPECT_FALSE(animator.IsTriggerSet("Stop"));

    animator.SetTrigger("Go");
    animator.ResetTrigger("Go");
    animator.Advance(0.1f);
    EXPECT_EQ(State(), "Wait");
}

TEST_F(AnimatorTest, ClipEventsFireOncePerPassWhateverTheFrameStep) {
    recorder.Add("StepMid", [] {});
    const Log expected{"WaitStart", "WaitHalf", "WaitStart", "WaitHalf", "WaitStart", "WaitHalf"};
    for (double step : {1.0 / 60, 0.07, 0.5, 1.25, 2.75}) {
        SCOPED_TRACE(step);
        animator.Play("Wait");
        log.clear();
        for (double done = 0; done < 2.75 - 1e-9; done += step)
            animator.Advance(static_cast<float>(std::min(step, 2.75 - done)));
        EXPECT_EQ(log, expected);
    }
}

TEST_F(AnimatorTest, OneLongFrameRunsThroughAStateChangeInTimeOrder) {
    recorder.Add("StepMid", [] {});
    animator.Advance(0.1f);
    animator.SetTrigger("Go");
    log.clear();
    animator.Advance(5.0f); // Step takes 0.4 s, then 4.6 s of Wait
    Log expected{"StepStart", "StepMid", "StepEnd"};
    for (int pass = 0; pass < 5; ++pass) expected.insert(expected.end(), {"WaitStart", "WaitHalf"});
    EXPECT_EQ(log, expected);
    EXPECT_NEAR(animator.normalizedTime(), 4.6f, 1e-4f);
}

TEST_F(AnimatorTest, StateNoticesComeInOrder) {
    recorder.Add("StepMid", [] {});
    RecordNotices();
    animator.Advance(0.1f);
    animator.SetTrigger("Go");
    animator.Advance(0.5f);
    animator.Play("Step");
    EXPECT_EQ(log, (Log{"enter Wait", "WaitStart", "exit Wait", "enter Step", "StepStart", "StepMid", "StepEnd",
                        "exit Step", "enter Wait", "WaitStart", "exit Wait", "enter Step"}));
}

TEST_F(AnimatorTest, SpeedScalesTheClock) {
    recorder.Add("StepMid", [] {});
    animator.SetSpeed(2);
    animator.SetTrigger("Go");
    animator.Advance(0.19f); // 0.38 of Step's 0.4 s
    EXPECT_EQ(State(), "Step");
    animator.Advance(0.02f);
    EXPECT_EQ(State(), "Wait");

    animator.SetSpeed(0);
    animator.Advance(10.0f);
    EXPECT_EQ(State(), "Wait");
    EXPECT_NEAR(animator.normalizedTime(), 0.02f, 1e-4f);
}

TEST_F(AnimatorTest, CrossFadePlaysBothStatesAndLeavesTheOldOneAtItsEnd) {
    recorder.Add("StepMid", [] {});
    RecordNotices();
    animator.Advance(0.1f);
    animator.SetTrigger("Blend"); // 0.25 s into Glide, whose clip runs at double speed
    animator.Advance(0.1f);
    ASSERT_TRUE(animator.isInTransition());
    EXPECT_EQ(animator.nextState()->name, "Glide");
    EXPECT_NEAR(animator.transitionProgress(), 0.4f, 1e-5f);
    EXPECT_EQ(State(), "Wait");

    animator.Advance(0.2f); // the fade ends 0.05 s into this step
    EXPECT_FALSE(animator.isInTransition());
    EXPECT_EQ(State(), "Glide");
    EXPECT_NEAR(animator.normalizedTime(), 0.6f, 1e-5f);
    animator.Advance(0.25f);
    EXPECT_EQ(State(), "Wait");
    EXPECT_EQ(log, (Log{"enter Wait", "WaitStart", "enter Glide", "GlideStart", "exit Wait", "exit Glide",
                        "enter Wait", "WaitStart"}));
}

TEST_F(AnimatorTest, ACallbackThatPlaysAnotherStateEndsThePass) {
    recorder.Add("StepMid", [this] { animator.Play("Wait"); });
    animator.SetTrigger("Go");
    animator.Advance(1.0f);
    EXPECT_EQ(log, (Log{"StepStart", "StepMid"}));
    EXPECT_EQ(State(), "Wait");
    EXPECT_EQ(animator.normalizedTime(), 0);
}

TEST_F(AnimatorTest, ACallbackThatDisablesTheAnimatorFreezesItWhereItWas) {
    recorder.Add("StepMid", [this] { animator.SetEnabled(false); });
    animator.SetTrigger("Go");
    runner.Tick(1.0f, 1.0f);
    EXPECT_EQ(log, (Log{"StepStart", "StepMid"}));
    runner.Tick(1.0f, 1.0f);
    EXPECT_EQ(State(), "Step") << "a disabled animator does not move";
    animator.SetEnabled(true);
    runner.Tick(0.3f, 0.3f);
    EXPECT_EQ(log, (Log{"StepStart", "StepMid", "StepEnd", "WaitStart"})) << "the mid event must not fire again";
}

TEST_F(AnimatorTest, TheRunnerAdvancesLiveAnimatorsOnTheirOwnClock) {
    recorder.Add("StepMid", [] {});
    runner.Tick(0.1f, 0.3f);
    EXPECT_NEAR(animator.normalizedTime(), 0.1f, 1e-5f);
    animator.SetUpdateTime(engine::anim::UpdateTime::Unscaled);
    runner.Tick(0.0f, 0.3f); // paused game time, real time goes on
    EXPECT_NEAR(animator.normalizedTime(), 0.4f, 1e-5f);
    figure.SetActive(false);
    runner.Tick(0.1f, 0.1f);
    figure.SetActive(true);
    EXPECT_NEAR(animator.normalizedTime(), 0.4f, 1e-5f);
    scene.DestroyImmediate(figure);
    EXPECT_EQ(runner.Count(), 0u);
}

TEST(AnimatorReports, UnknownTriggersStatesAndEventsWithoutReceiversAreNamed) {
    AnimationRunner runner; // outlives the scene's animators
    engine::Scene scene;
    auto& mute = scene.CreateGameObject("mute");
    auto& animator = mute.AddComponent<Animator>(animtest::FixtureGraph("stepper"), runner);
    {
        animtest::LogCapture errors(engine::LogLevel::Error);
        animator.Advance(0.1f);
        animator.Play("Nowhere");
        ASSERT_EQ(errors.lines.size(), 2u);
        EXPECT_NE(errors.lines[0].find("\"WaitStart\" of state \"Wait\" has no receiver"), std::string::npos);
        EXPECT_NE(errors.lines[0].find("\"mute\""), std::string::npos);
        EXPECT_NE(errors.lines[1].find("no state \"Nowhere\""), std::string::npos);
    }
    animtest::LogCapture warnings(engine::LogLevel::Warning);
    animator.SetTrigger("Jump");
    ASSERT_EQ(warnings.lines.size(), 1u);
    EXPECT_NE(warnings.lines[0].find("no trigger \"Jump\""), std::string::npos);
}

} // namespace
