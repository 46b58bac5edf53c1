/*
 * Checks what a single panel does to its own node as it is queued, shown, hidden, cut off from
 * input and closed, together with the helpers that delay its buttons, follow its canvas and
 * animate it. Panels either go through the shared fixture's queue or are opened directly where the
 * lane does not matter. Timed behaviour moves only when a test runs frames on its own loop, so
 * each expected value follows from the number of frames times the step.
 */
#include "QueueTestSupport.h"

#include "ui/shell/BasicPanel.h"
#include "ui/shell/CanvasController.h"
#include "ui/shell/buttons/DelayedButtonActiver.h"
#include "ui/shell/PanelAnimatorController.h"
#include "ui/shell/TweenPanelAnimator.h"
#include "engine/core/Loop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/UiDriver.h"

namespace {

using queuetest::TestPanel;
using queuetest::TestPopup;

// Counts the enable and disable hooks of a node inside a panel.
struct HookCounter : engine::Component {
    int enables = 0, disables = 0;
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

struct PanelBaseTest : queuetest::QueueFixture {};

// The counter sits on a child node because switching the panel's node off and on would reach it as
// disable and enable hooks. Its one enable comes from being added, so after the whole round of
// queueing, hiding, showing and closing the counts must still be one and zero.
TEST_F(PanelBaseTest, ShowAndHideSwitchOnlyTheCanvasAndItsInputNeverTheNodesBelow) {
    TestPanel& panel = Panel("Panel");
    auto& hooks = PanelTree::Stretched(panel.gameObject(), "Content").AddComponent<HookCounter>();
    auto* canvas = panel.gameObject().GetComponent<engine::Canvas>();
    auto* raycaster = panel.gameObject().GetComponent<engine::GraphicRaycaster>();

    panel.AddPanelToQueue(QueueType::Original);
    EXPECT_TRUE(canvas->enabled() && raycaster->enabled());
    // Drawing and input are separate switches: this call turns off the raycaster alone, and the
    // later ShowPanel has to turn it on again without being asked to.
    panel.DisableInteraction();
    EXPECT_TRUE(canvas->enabled());
    EXPECT_FALSE(raycaster->enabled()) << "drawn but transparent to input";
    panel.HidePanel();
    panel.ShowPanel();
    EXPECT_TRUE(raycaster->enabled()) << "showing gives the input back";
    EXPECT_TRUE(panel.IsOpen);
    panel.ClosePanel();
    EXPECT_FALSE(canvas->enabled() || raycaster->enabled());
    EXPECT_EQ(hooks.enables, 1) << "only its creation";
    EXPECT_EQ(hooks.disables, 0);
}

// A plain panel outside the queue: any show request opens it, and the back key closes it.
TEST_F(PanelBaseTest, ABasicPanelOpensOnAnyShowRequestAndTheBackKeyClosesIt) {
    auto& panel = PanelTree::Root(ui, "Help", 5).AddComponent<BasicPanel>();
    auto* canvas = panel.gameObject().GetComponent<engine::Canvas>();
    for (bool value : {false, true}) {
        panel.ShowPanel(value);
        EXPECT_TRUE(panel.IsOpen && panel.IsShown && canvas->enabled()) << value;
        panel.OnAndroidBackButtonClicked();
        EXPECT_FALSE(panel.IsOpen || panel.IsShown || canvas->enabled()) << value;
    }
}

// A popup with a delayed activator: opened through its lane, its buttons ignore presses for the
// activator's seconds of game time, by either switch, and then work; grown from nothing when
// animated. Opened without a payload it skips the delay.
TEST_F(PanelBaseTest, APopupsButtonsWakeUpOnlyAfterTheActivatorsDelay) {
    engine::Screen::SetSize(540, 960);
    // The loop's clock stands still, so the activator's second passes only through the steps
    // handed to RunFrame.
    engine::Loop loop{scene, [] { return 0.0; }};
    engine::tween::TweenRunner::Default().Attach(loop);
    engine::EventSystem events{scene};
    engine::UiDriver finger{scene, events};
    for (bool interactableField : {false, true}) {
        const std::string name = interactableField ? "Reward" : "Gift";
        auto& popup = PanelTree::Root(ui, name, 10).AddComponent<TestPopup>();
        popup.log = &log;
        engine::GameObject& node = PanelTree::Placed(popup.gameObject(), "Claim", {0.5f, 0.5f}, {300, 120});
        PanelTree::AddImage(node, {1, 0.5f, 0, 1});
        auto& claim = node.AddComponent<engine::Button>();
        int claims = 0;
        claim.onClick.AddListener([&claims] { ++claims; });
        auto& activer = popup.gameObject().AddComponent<DelayedButtonActiver>();
        activer.buttons.push_back({&claim, node.GetComponent<engine::RectTransform>()});
        activer.seconds = 1;
        activer.useInteractableFieldInsteadEnabledField = interactableField;
        activer.useAnimation = true;
        popup.delayedButtonActiver = &activer;

        // Even an empty std::any takes the path with a payload: the lane calls
        // OpenPanel(std::any), and that starts the delay.
        popup.AddPanelToQueue(QueueType::Original, std::any{});
        ASSERT_TRUE(popup.IsOpen);
        EXPECT_EQ(node.localScale, (engine::Vector3{0, 0, 0}));
        // Five steps of 0.1 s make 0.5 s, half of the activator's one second.
        for (int i = 0; i < 5; ++i) loop.RunFrame(0.1f);
        node.localScale = {1, 1, 1}; // the press aims at the grown button
        finger.Press("UI/" + name + "/Claim");
        EXPECT_EQ(claims, 0) << name << " pressed halfway through the delay";
        // Six more steps bring the total to 1.1 s, clearly past the delay even if the float steps
        // do not add up exactly.
        for (int i = 0; i < 6; ++i) loop.RunFrame(0.1f);
        finger.Press("UI/" + name + "/Claim");
        EXPECT_EQ(claims, 1) << name;
        EXPECT_EQ(node.localScale, (engine::Vector3{1, 1, 1}));
        popup.ClosePanel();

        // TestPopup declares OpenPanel(std::any), which hides the overload without arguments, so
        // the call has to go through Panel_Base. No frame runs before the press, so the second
        // claim needs a button that works at once.
        static_cast<Panel_Base&>(popup).OpenPanel(); // the plain open: no payload, no delay
        finger.Press("UI/" + name + "/Claim");
        EXPECT_EQ(claims, 2) << name;
        static_cast<Panel_Base&>(popup).ClosePanel();
    }
    // The default runner is not owned by this test, so tweens still aimed at its nodes are dropped
    // before those nodes go away.
    engine::tween::TweenRunner::Default().KillAll();
}

// The canvas is switched on before the controller is built, to show that the constructor takes
// over the present state and brings the raycaster in line with it. The listener hears nothing of
// that first reading: the list holds just the later off and on.
TEST(CanvasControllerTest, TakesTheCanvasStateAndTellsItsListenerEveryChange) {
    engine::Scene scene;
    engine::GameObject& node = PanelTree::Root(scene.CreateGameObject("UI"), "Bar", 0);
    node.GetComponent<engine::Canvas>()->SetEnabled(true);
    std::vector<bool> told;
    CanvasController controller(node, [&](bool on) { told.push_back(on); });
    EXPECT_TRUE(controller.IsCanvasEnabled());
    EXPECT_TRUE(node.GetComponent<engine::GraphicRaycaster>()->enabled()) << "the hit-tester follows the canvas";
    controller.DisableCanvas();
    controller.EnableCanvas();
    EXPECT_EQ(told, (std::vector<bool>{false, true}));
}

// A popup whose animator scales it in on opening; frames run on a loop of their own.
struct TweenPanelAnimatorTest : ::testing::Test {
    // The order of these fields matters, since members are initialised from top to bottom: the
    // loop and the node need the scene, and both components need the node.
    engine::Scene scene;
    engine::Loop loop{scene, [] { return 0.0; }};
    engine::GameObject& node = PanelTree::Root(scene.CreateGameObject("UI"), "Popup", 0);
    TweenPanelAnimator& animator = node.AddComponent<TweenPanelAnimator>();
    PanelAnimatorController& controller = node.AddComponent<PanelAnimatorController>();
    std::vector<std::string> events;

    TweenPanelAnimatorTest() {
        using Clip = TweenPanelAnimator::Clip;
        // Both clips are linear and last 0.2 s, which is four of the 0.05 s steps in Frames, so
        // the values expected in the tests are simple fractions.
        animator.clips = {Clip{"Open", TweenPanelAnimator::Property::Scale, 0.5f, 1, 0.2f,
                               engine::tween::Ease::Linear, "Opened"},
                          Clip{"Fade", TweenPanelAnimator::Property::Alpha, 1, 0, 0.2f, engine::tween::Ease::Linear, ""}};
        animator.entryTrigger = "Open";
        animator.onClipEvent.AddListener([this](const std::string& e) { events.push_back(e); });
        controller.Add(animator);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop.RunFrame(0.05f);
    }
};

TEST_F(TweenPanelAnimatorTest, PlaysItsEntranceWhenSwitchedOnAndTellsTheClipEvent) {
    animator.SetTrigger("Open");
    EXPECT_FALSE(animator.IsPlaying()) << "an animator that is off takes no trigger";

    // Switching on plays the entry trigger and puts the node at the clip's first value before a
    // frame has run.
    controller.SetAnimators(true);
    EXPECT_FLOAT_EQ(node.localScale.x, 0.5f);
    // Two frames are 0.1 s of 0.2 s, so the scale is 0.5 + 0.5 * 0.5 = 0.75 and the end event is
    // still to come.
    Frames(2);
    EXPECT_NEAR(node.localScale.x, 0.75f, 1e-4);
    EXPECT_TRUE(events.empty());
    // Five frames make 0.25 s, past the end: the scale must stop at 1 and the event must have come
    // once.
    Frames(3);
    EXPECT_FLOAT_EQ(node.localScale.x, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"Opened"}));
}

TEST_F(TweenPanelAnimatorTest, SwitchingOffStopsTheRunningClipWithoutItsEvent) {
    controller.SetAnimators(true);
    // The fade takes over while the entrance is still running, so the entrance never reaches the
    // end that would tell its event.
    animator.SetTrigger("Fade");
    Frames(1);
    const float alpha = node.GetComponent<engine::CanvasGroup>()->alpha;
    EXPECT_LT(alpha, 1);
    controller.SetAnimators(false);
    // Ten frames are 0.5 s, more than twice the fade's length, so a clip that still ran would have
    // brought alpha down to 0.
    Frames(10);
    EXPECT_FLOAT_EQ(node.GetComponent<engine::CanvasGroup>()->alpha, alpha);
    EXPECT_TRUE(events.empty()) << "the entrance was cut short by the fade, the fade by switching off";
}

} // namespace
