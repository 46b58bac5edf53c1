/*
 * Runs the game headless, frame by frame, through its two full-screen covers: the loading panel at
 * start-up and the fading panel at a court change. The loading cover needs two things before it
 * leaves, the end of start-up and the first court's assets, and the tests deliver them in either
 * order. A court change goes from a fade-in to the load request, then holds until the new scene is
 * up and fades out. The fixture records notices together with the cover's state at that moment, so
 * the tests can check order as well as outcome.
 */
#include "tests/host/HeadlessGame.h"

#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "ui/shell/LoadingPanel.h"
#include "ui/shell/MapTransitionPanel.h"
#include "ui/shell/QueueManager.h"
#include "ui/shell/TweenPanelAnimator.h"
#include "engine/core/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct GameCoversTest : ::testing::Test {
    // Declared before the game, which is constructed with it.
    engine::MemoryPreferenceStore store;
    HeadlessGame game{store};
    std::vector<std::string> notices;
    int courtJoins = 0; // court scenes fully up
    // No real alpha is negative, so -1 means that no court has joined yet.
    float alphaAtJoin = -1;

    GameCoversTest() {
        // The panel is read inside the handler because the text must tell whether the cover was
        // still open when the notice came, not when the test looks.
        UIEventManager::OnLoadingPanelClosed.Subscribe(this, [this] {
            notices.push_back(Loading().IsOpen ? "LoadingPanelClosed (cover up)" : "LoadingPanelClosed (cover gone)");
        });
        EventManager::OnLoadMap.Subscribe(this, [this](int index) {
            // std::to_string prints six decimals, hence texts such as "LoadMap 1 at alpha
            // 1.000000" in the expectations.
            notices.push_back("LoadMap " + std::to_string(index) + " at alpha " + std::to_string(CoverAlpha()));
        });
        EventManager::OnCourtSceneFullyLoaded.Subscribe(this, [this](int) {
            ++courtJoins;
            alphaAtJoin = CoverAlpha();
        });
    }
    // The handlers capture this fixture, and the events are static and outlive it. This body runs
    // before the members are destroyed, so no handler is left to touch a dead fixture.
    ~GameCoversTest() override {
        UIEventManager::OnLoadingPanelClosed.Unsubscribe(this);
        EventManager::OnLoadMap.Unsubscribe(this);
        EventManager::OnCourtSceneFullyLoaded.Unsubscribe(this);
    }

    template <typename T>
    T& Find(const char* path) {
        // The object and the component must both exist, as neither pointer is checked.
        return *game.host->scene().Find(path)->GetComponent<T>();
    }
    LoadingPanel& Loading() { return Find<LoadingPanel>("UI/LoadingPanel"); }
    MapTransitionPanel& Transition() { return Find<MapTransitionPanel>("UI/MapTransitionPanel"); }
    float CoverAlpha() { return Find<engine::CanvasGroup>("UI/MapTransitionPanel/Cover").alpha; }
    bool Drawn(Panel_Base& panel) { return panel.gameObject().GetComponent<engine::Canvas>()->IsShown(); }

    // Runs frames until done() holds; frames are a bound, not a timing assertion.
    template <typename Done>
    bool FramesUntil(Done done, int limit = 600) {
        // The condition is tested before each frame, so no frame runs if it already holds, and it
        // is evaluated once more for the result; it should therefore have no side effects.
        for (int i = 0; i < limit && !done(); ++i) game.Frame();
        return done();
    }

    void StartWithCourtLoaded() {
        game.StartUp();
        FramesUntil([&] { return courtJoins == 1; }); // the first court's scene is up
        EventManager::MapAssetsLoaded();
        // Later court scenes take a while to arrive, so that the cover can be seen holding meanwhile.
        game.host->catalogue().SetCompletionDelayFrames(90);
        // Drops the start-up notices, so the first entry in a test is its own. The join count is
        // not reset: it stays at 1, which is why the next court is awaited as 2.
        notices.clear();
    }
};

TEST_F(GameCoversTest, LoadingCoverStaysUntilStartUpAndTheFirstCourtAreBothDone) {
    game.Create();
    game.Frame();
    LoadingPanel& loading = Loading();
    EXPECT_TRUE(loading.IsOpen && Drawn(loading)) << "the first item the queue shows";
    EXPECT_EQ(Find<engine::Text>("UI/LoadingPanel/Version").text(), engine::Application::version);
    EXPECT_FALSE(UIEventManager::GetIsQueueEmpty(QueueType::Original)) << "gameplay input waits under the cover";

    game.StartUp();
    EXPECT_EQ(notices, (std::vector<std::string>{"LoadMap 0 at alpha 0.000000", "LoadingPanelClosed (cover up)"}))
        << "start-up over is told at once, while the cover waits for the court";
    // The court's part models come a few frames after its scene; the cover stays until they are there.
    bool assetsLoaded = false;
    EventManager::OnMapAssetLoaded.Subscribe(this, [&] { assetsLoaded = true; });
    EXPECT_TRUE(loading.IsOpen && Drawn(loading));
    // The loop condition is checked just before the expectations, so the cover is required to be
    // up only while the assets are still outstanding.
    for (int i = 0; i < 30 && !assetsLoaded; ++i) {
        EXPECT_TRUE(loading.IsOpen && Drawn(loading)) << "frame " << i;
        game.Frame();
    }
    // Must come before the assertion, which leaves the test on failure and would leave a handler
    // holding a reference to a local that is gone.
    EventManager::OnMapAssetLoaded.Unsubscribe(this);
    ASSERT_TRUE(assetsLoaded);
    EXPECT_FALSE(loading.IsOpen || Drawn(loading));
    EXPECT_FALSE(Find<engine::Canvas>("UI/LoadingPanel").enabled());
    EXPECT_FALSE(game.host->scene().Find("UI/LoadingPanel/Shadow")->activeSelf());
    EXPECT_TRUE(UIEventManager::GetIsQueueEmpty(QueueType::Original));
    EXPECT_TRUE(GlobalVariablesHolder_SO::Instance().IsQueueEmpty);
}

TEST_F(GameCoversTest, CourtLoadedBeforeStartUpEndsTheCoverAtTheStartUpNotice) {
    game.Create();
    game.Frame();
    // The assets notice is raised by hand ahead of start-up, the reverse of the test above. One
    // condition alone does not close the cover, and the closing notice then finds it already gone.
    EventManager::MapAssetsLoaded();
    EXPECT_TRUE(Loading().IsOpen);
    game.StartUp();
    EXPECT_EQ(notices, (std::vector<std::string>{"LoadMap 0 at alpha 0.000000", "LoadingPanelClosed (cover gone)"}));
    EXPECT_TRUE(UIEventManager::GetIsQueueEmpty(QueueType::Original));
}

TEST_F(GameCoversTest, CourtChangeFadesInSwitchesUnderTheCoverAndFadesOut) {
    StartWithCourtLoaded();
    MapTransitionPanel& transition = Transition();
    EXPECT_FALSE(transition.IsOpen || Drawn(transition));

    EventManager::ChangeMap(1);
    EXPECT_TRUE(transition.IsOpen && Drawn(transition));
    EXPECT_FLOAT_EQ(CoverAlpha(), 0) << "the fade starts from clear";
    ASSERT_TRUE(FramesUntil([&] { return !notices.empty(); })) << "the fade-in asks for the court";
    EXPECT_EQ(notices, (std::vector<std::string>{"LoadMap 1 at alpha 1.000000"}));

    EventManager::ChangeMap(2);
    // These 60 frames are fewer than the 90-frame completion delay set by the fixture, so the
    // court is still loading when the hold is checked.
    for (int i = 0; i < 60; ++i) game.Frame();
    EXPECT_EQ(notices.size(), 1u) << "a second change during the transition is refused";
    EXPECT_FLOAT_EQ(CoverAlpha(), 1) << "the cover holds while the court loads";

    ASSERT_TRUE(FramesUntil([&] { return courtJoins == 2; })) << "the new court's scene comes up";
    // The alpha was stored by the join handler itself, so this describes the moment of the notice
    // and not the frame after it.
    EXPECT_FLOAT_EQ(alphaAtJoin, 1) << "the fade-out waits for the end of the frame";
    game.Frame();
    game.Frame();
    EXPECT_LT(CoverAlpha(), 1);
    EXPECT_TRUE(transition.IsOpen);
    ASSERT_TRUE(FramesUntil([&] { return !transition.IsOpen; }));
    EXPECT_FLOAT_EQ(CoverAlpha(), 0);
    EXPECT_FALSE(Drawn(transition));
    EXPECT_TRUE(UIEventManager::GetIsQueueEmpty(QueueType::Original)) << "the cover is not a queued item";

    EventManager::ChangeMap(2);
    // The refused change left no entry, so the second notice can only belong to this request, for
    // the same court that was turned down before.
    ASSERT_TRUE(FramesUntil([&] { return notices.size() == 2; }));
    EXPECT_EQ(notices.back(), "LoadMap 2 at alpha 1.000000") << "the next change after the cover left works";
}

TEST_F(GameCoversTest, CourtSceneNoticeWithoutATransitionFiresNothing) {
    StartWithCourtLoaded();
    // Raised by hand with no cover up; the 30 frames that follow give a wrongly started fade time
    // to show.
    EventManager::CourtSceneFullyLoaded(0);
    for (int i = 0; i < 30; ++i) game.Frame();
    EXPECT_FALSE(Transition().IsOpen || Drawn(Transition()));
    EXPECT_FLOAT_EQ(CoverAlpha(), 0);
}

} // namespace
