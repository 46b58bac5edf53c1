/*
 * Tests that a component on a popup disables two buttons for a one-second wait and then gives them
 * back. Run drives the loop in steps of 0.1 s, which moves the wait along. One test follows the
 * enabled flag, the other the interactable flag, which leaves enabled alone.
 */
#include "tests/engine/ui/UiTestSupport.h"

#include "engine/core/Loop.h"
#include "engine/ui/Button.h"
#include "ui/shell/buttons/DelayedButtonActiver.h"

namespace {

// A popup's two buttons held back after it opens, on a loop that runs the waits.
struct DelayedButtonActiverTest : uitest::UiFixture {
    engine::Loop loop{scene, [] { return 0.0; }};
    engine::GameObject& popup = MakeCanvas("Popup");
    engine::Button& yes = MakeImage("Yes", popup, {0, 0}, {50, 50}).AddComponent<engine::Button>();
    engine::Button& no = MakeImage("No", popup, {60, 0}, {50, 50}).AddComponent<engine::Button>();
    DelayedButtonActiver& activer = popup.AddComponent<DelayedButtonActiver>();

    DelayedButtonActiverTest() {
        activer.buttons = {{&yes, &Rt(yes.gameObject())}, {&no, &Rt(no.gameObject())}};
        activer.seconds = 1;
    }
    void Run(double seconds) {
        // Eight additions of 0.1 come to just under 0.8 in a double, so Run(0.8) runs nine frames,
        // 0.9 s, still inside the wait.
        for (double t = 0; t < seconds; t += 0.1) loop.RunFrame(0.1f);
    }
};

TEST_F(DelayedButtonActiverTest, TheButtonsWorkAgainOnlyOnceTheWaitHasPassed) {
    activer.StartDelayedActiver();
    EXPECT_FALSE(yes.enabled() || no.enabled());
    Run(0.8);
    EXPECT_FALSE(yes.enabled()) << "still within the wait";
    Run(0.4);
    EXPECT_TRUE(yes.enabled() && no.enabled());
}

TEST_F(DelayedButtonActiverTest, TheInteractableFormGreysTheButtonsOutAndLeavesThemEnabled) {
    activer.useInteractableFieldInsteadEnabledField = true;
    activer.StartDelayedActiver();
    EXPECT_TRUE(yes.enabled());
    EXPECT_FALSE(yes.interactable || no.interactable);
    Run(1.2);
    EXPECT_TRUE(yes.interactable && no.interactable);
}

} // namespace
