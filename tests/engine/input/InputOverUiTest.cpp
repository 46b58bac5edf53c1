/*
 * Runs touches through the input step with a UI event system attached, to check that a press on a
 * button goes to the UI and not to gameplay. One log takes the button's clicks, the taps and the
 * finger-down notices, so it shows who reacted and in what order.
 */
#include "../ui/UiTestSupport.h"

#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

#include <string>

namespace {

struct InputOverUiTest : uitest::UiFixture {
    engine::EventSystem events{scene};
    engine::input::InputFeed feed;
    engine::input::InputSystem input{feed};
    std::string log;

    InputOverUiTest() {
        auto& canvas = MakeCanvas("Hud");
        auto& button = MakeImage("Upgrade", canvas, {100, 100}, {100, 50}).AddComponent<engine::Button>();
        button.onClick.AddListener([this] { log += "click;"; });
        input.RouteToUi(&events);
        input.taps().SetListener(
            [this](const engine::input::Finger& f) { log += f.startedOverUi ? "ui tap;" : "tap;"; });
        input.onFingerDown.Subscribe(this, [this](const engine::input::Finger& f) {
            if (f.startedOverUi) log += "down over ui;";
        });
    }
    void Tap(engine::Vector2 at) {
        feed.PushFinger({1, engine::input::FingerPhase::Down, at});
        input.Step(1.0f / 60);
        feed.PushFinger({1, engine::input::FingerPhase::Up, at});
        input.Step(1.0f / 60);
    }
};

TEST_F(InputOverUiTest, TheUiTakesItsPressesAndGameplayLeavesThemAlone) {
    EXPECT_TRUE(input.IsOverUi({150, 125}));
    EXPECT_FALSE(input.IsOverUi({400, 700}));
    // The point is the middle of the button. "ui tap;" must be missing from the log: a finger that
    // started over the UI is not passed to the tap listener.
    Tap({150, 125});
    EXPECT_EQ(log, "down over ui;click;");
    log.clear();
    Tap({400, 700});
    EXPECT_EQ(log, "tap;");
}

} // namespace
