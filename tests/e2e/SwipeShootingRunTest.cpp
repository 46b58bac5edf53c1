// Swipe shooting in the real game: once the swipe mode is chosen, a swipe is the shot, its aim
// decides where the ball goes, and the finger's trail is drawn while it moves.
#include "tests/host/HeadlessGame.h"

#include "core/events/EventManager.h"
#include "court/input/DrawLine.h"
#include "court/input/InputControlSwitch.h"
#include "engine/core/TrailPoints.h"
#include "engine/input/InputScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct Shot {
    bool accurate = false;
    bool scored = false;
    bool ended = false;
};

TEST(SwipeShootingRun, TheSwipeAimsTheShotAndItsTrailIsDrawn) {
    engine::MemoryPreferenceStore store;
    HeadlessGame game{store};
    game.Create(engine::input::InputScript::Load(std::string(QV_TEST_FIXTURES) + "/e2e/swipe-shot.script"));
    game.StartUp();
    InputControlSwitch::Choose(InputControlType::Swipe);
    DrawLine* line = game.host->scene().FindObjectOfType<DrawLine>();
    ASSERT_NE(line, nullptr);

    std::vector<Shot> shots;
    EventManager::OnIsAccurateShoot.Subscribe(&shots, [&shots](bool accurate) { shots.push_back({accurate}); });
    const auto ended = [&shots](bool scored) {
        if (!shots.empty() && !shots.back().ended) shots.back() = {shots.back().accurate, scored, true};
    };
    EventManager::OnBasket.Subscribe(&shots, [&ended](int) { ended(true); });
    EventManager::OnMissedBasket.Subscribe(&shots, [&ended](int) { ended(false); });
    std::size_t longestTrail = 0;
    for (int i = 0; i < 60 * 15; ++i) {
        game.Frame();
        if (line->Trail()) longestTrail = std::max(longestTrail, line->Trail()->Points().size());
    }
    EventManager::OnIsAccurateShoot.Unsubscribe(&shots);
    EventManager::OnBasket.Unsubscribe(&shots);
    EventManager::OnMissedBasket.Unsubscribe(&shots);

    ASSERT_EQ(shots.size(), 3u) << "one shot a swipe, none from the taps of the swipes' starts";
    EXPECT_TRUE(shots[0].accurate && shots[0].scored) << "the swipe onto the hoop";
    EXPECT_FALSE(shots[1].accurate || shots[1].scored) << "the swipe beside it";
    EXPECT_FALSE(shots[2].accurate || shots[2].scored) << "the swipe far too short";
    EXPECT_GE(longestTrail, 4u) << "the trail follows the finger through the swipe";
    ASSERT_NE(line->Trail(), nullptr);
    EXPECT_TRUE(line->Trail()->Points().empty()) << "the trail fades after the finger lifts";
}

TEST(SwipeShootingRun, CameraMovesPauseTheTrailAndTheTapModeStopsIt) {
    engine::MemoryPreferenceStore store;
    HeadlessGame game{store};
    game.StartUp();
    DrawLine* line = game.host->scene().FindObjectOfType<DrawLine>();
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE(line->IsDrawing()) << "a run starts in the tap mode";
    const auto runFor = [&game](float seconds) {
        for (float t = 0; t < seconds; t += HeadlessGame::kFrame) game.Frame();
    };

    InputControlSwitch::Choose(InputControlType::Swipe);
    EXPECT_TRUE(line->IsDrawing());
    EventManager::CameraSwitching();
    EXPECT_FALSE(line->IsDrawing());
    EventManager::CameraSwitched();
    runFor(0.65f);
    EXPECT_FALSE(line->IsDrawing()) << "still within the pause after the move";
    runFor(0.2f);
    EXPECT_TRUE(line->IsDrawing());

    EventManager::CameraSwitched();
    InputControlSwitch::Choose(InputControlType::Tap);
    EXPECT_FALSE(line->IsDrawing());
    runFor(1.0f);
    EXPECT_FALSE(line->IsDrawing()) << "a camera move's end does not bring the trail back in the tap mode";
    EventManager::CameraSwitched();
    runFor(1.0f);
    EXPECT_FALSE(line->IsDrawing());
}

} // namespace
