#include "AnimTestSupport.h"

#include "engine/anim/PlayableDirector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

namespace {

using animtest::Log;
using engine::anim::PlayableDirector;
using engine::anim::TimelineAsset;

std::shared_ptr<const TimelineAsset> Fixture(const std::string& name) {
    return TimelineAsset::FromJson(*animtest::Fixtures().Load("timelines/" + name), "timelines/" + name);
}

struct DirectorTest : ::testing::Test {
    engine::anim::AnimationRunner runner; // outlives the scene's directors
    engine::Scene scene;
    Log log;
    engine::GameObject& rig = scene.CreateGameObject("rig");
    engine::GameObject& wide = scene.CreateGameObject("wide", &rig);
    engine::GameObject& close = scene.CreateGameObject("close", &rig);
    engine::GameObject& cues = scene.CreateGameObject("cues");
    PlayableDirector& director = rig.AddComponent<PlayableDirector>(Fixture("unlock"), runner);
    int stopped = 0;

    DirectorTest() {
        wide.SetActive(false);
        close.SetActive(false);
        cues.AddComponent<animtest::Recorder>(&log, std::initializer_list<const char*>{"Swoosh", "Flash"});
        rig.AddComponent<animtest::Recorder>(&log, std::initializer_list<const char*>{"Sting", "Done"});
        director.Bind("WideCamera", &wide);
        director.Bind("CloseCamera", &close);
        director.Bind("Cues", &cues); // Music stays unbound: its signals go to the rig itself
        director.onStopped.Subscribe(this, [this](PlayableDirector&) { ++stopped; });
    }
};

TEST_F(DirectorTest, ActivationTracksFollowTheirRangesAndSettleWhenStopped) {
    struct Row {
        float until;
        bool wide, close;
    };
    const Row rows[] = {{0.0f, true, false}, {1.0f, true, false}, {1.55f, false, true},
                        {2.9f, false, true}, {3.05f, true, false}, {3.9f, true, false}};
    director.Play();
    float at = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.until);
        if (row.until > at) runner.Tick(row.until - at, 0);
        at = row.until;
        EXPECT_EQ(wide.activeSelf(), row.wide);
        EXPECT_EQ(close.activeSelf(), row.close);
        EXPECT_TRUE(director.isPlaying());
    }
    runner.Tick(0.2f, 0);
    EXPECT_FALSE(director.isPlaying());
    EXPECT_EQ(stopped, 1);
    EXPECT_FALSE(wide.activeSelf()) << "reverts to how it was before playing";
    EXPECT_FALSE(close.activeSelf()) << "authored to end inactive";
    runner.Tick(1.0f, 0);
    EXPECT_EQ(stopped, 1);
}

TEST_F(DirectorTest, SignalsFireOnceInTimeOrderAcrossTracksEvenInOneLongStep) {
    director.Play();
    director.Advance(10.0f);
    EXPECT_EQ(log, (Log{"Swoosh", "Sting", "Flash", "Done"}));
    EXPECT_EQ(stopped, 1);

    log.clear();
    director.Play();
    for (int frame = 0; frame < 300; ++frame) director.Advance(1.0f / 60);
    EXPECT_EQ(log, (Log{"Swoosh", "Sting", "Flash", "Done"}));
    EXPECT_EQ(stopped, 2);
}

TEST_F(DirectorTest, SpeedScalesTimeAndZeroFreezes) {
    director.Play();
    director.SetSpeed(0);
    director.Advance(5.0f);
    EXPECT_EQ(director.time(), 0);
    director.SetSpeed(2);
    director.Advance(0.8f);
    EXPECT_NEAR(director.time(), 1.6, 1e-6);
    EXPECT_TRUE(close.activeSelf());
    EXPECT_EQ(log, (Log{"Swoosh", "Sting"}));
}

TEST_F(DirectorTest, StopRaisesTheNoticeAndPlayWhilePlayingDoesNotRestart) {
    director.Play();
    director.Advance(2.0f);
    director.Play();
    EXPECT_NEAR(director.time(), 2.0, 1e-6);
    director.Stop();
    EXPECT_EQ(stopped, 1);
    EXPECT_FALSE(wide.activeSelf());
    EXPECT_EQ(director.time(), 0);
    director.Stop();
    EXPECT_EQ(stopped, 1) << "only a running timeline stops";
}

TEST(TimelineWrap, LoopingRepeatsItsSignalsAndHoldingStaysAtTheEnd) {
    const nlohmann::json tracks = {
        {{"name", "Beat"}, {"type", "signal"}, {"signals", {{{"time", 0.5}, {"operation", "Beat"}}}}}};
    engine::anim::AnimationRunner runner; // outlives the scene's directors
    engine::Scene scene;
    auto& object = scene.CreateGameObject("drum");
    Log log;
    object.AddComponent<animtest::Recorder>(&log, std::initializer_list<const char*>{"Beat"});
    int stopped = 0;

    auto& looping = object.AddComponent<PlayableDirector>(
        TimelineAsset::FromJson({{"duration", 1.0}, {"wrap", "loop"}, {"tracks", tracks}}, "loop"), runner);
    looping.onStopped.Subscribe(&object, [&](PlayableDirector&) { ++stopped; });
    looping.Play();
    looping.Advance(3.25f);
    EXPECT_EQ(log.size(), 3u);
    EXPECT_NEAR(looping.time(), 0.25, 1e-5);
    EXPECT_TRUE(looping.isPlaying());

    log.clear();
    auto& holding = object.AddComponent<PlayableDirector>(
        TimelineAsset::FromJson({{"duration", 1.0}, {"wrap", "hold"}, {"tracks", tracks}}, "hold"), runner);
    holding.Play();
    holding.Advance(3.0f);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(holding.time(), 1.0);
    EXPECT_TRUE(holding.isPlaying());
    EXPECT_EQ(stopped, 0);
}

} // namespace

namespace {

TEST(TimelineAsset, BrokenTimelinesAreRefusedWithTheFieldNamed) {
    using nlohmann::json;
    const json cues = {{"name", "Cues"}, {"type", "signal"}, {"signals", json::array()}};
    struct Case {
        const char* what;
        json document;
        const char* message;
    };
    const Case cases[] = {
        {"unknown track type", {{"tracks", {{{"name", "A"}, {"type", "audio"}}}}}, "tracks[0].type"},
        {"track twice", {{"tracks", {cues, cues}}}, "track \"Cues\" is defined twice"},
        {"clip ending before it starts",
         {{"tracks", {{{"name", "A"}, {"type", "activation"}, {"clips", {{{"start", 2}, {"end", 1}}}}}}}},
         "tracks[0].clips[0].end"},
        {"unknown wrap", {{"wrap", "bounce"}, {"tracks", json::array()}}, "wrap"},
        {"loop of no length", {{"wrap", "loop"}, {"tracks", {cues}}}, "a looping timeline needs a duration above 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            TimelineAsset::FromJson(c.document, "timelines/broken");
            ADD_FAILURE() << "accepted";
        } catch (const engine::AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(TimelineBindings, AnActivationTrackWithNothingBoundIsReported) {
    engine::anim::AnimationRunner runner; // outlives the scene's directors
    engine::Scene scene;
    auto& rig = scene.CreateGameObject("rig");
    auto& director = rig.AddComponent<PlayableDirector>(Fixture("unlock"), runner);
    director.Bind("WideCamera", &scene.CreateGameObject("wide"));
    animtest::LogCapture warnings(engine::LogLevel::Warning);
    director.Play();
    ASSERT_EQ(warnings.lines.size(), 1u);
    EXPECT_NE(warnings.lines[0].find("\"CloseCamera\" has no object bound"), std::string::npos);
}

} // namespace
