#include "QueueTestSupport.h"

#include "ui/shell/CanvasController.h"
#include "ui/shell/PanelAnimatorController.h"
#include "ui/shell/TweenPanelAnimator.h"
#include "engine/core/Loop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"

namespace {

using queuetest::TestPanel;

// Counts the enable and disable hooks of a node inside a panel.
struct HookCounter : engine::Component {
    int enables = 0, disables = 0;
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

struct PanelBaseTest : queuetest::QueueFixture {};

TEST_F(PanelBaseTest, ShowAndHideSwitchOnlyTheCanvasAndItsInputNeverTheNodesBelow) {
    TestPanel& panel = Panel("Panel");
    auto& hooks = PanelTree::Stretched(panel.gameObject(), "Content").AddComponent<HookCounter>();
    auto* canvas = panel.gameObject().GetComponent<engine::Canvas>();
    auto* raycaster = panel.gameObject().GetComponent<engine::GraphicRaycaster>();

    panel.AddPanelToQueue(QueueType::Original);
    EXPECT_TRUE(canvas->enabled() && raycaster->enabled());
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
    engine::Scene scene;
    engine::Loop loop{scene, [] { return 0.0; }};
    engine::GameObject& node = PanelTree::Root(scene.CreateGameObject("UI"), "Popup", 0);
    TweenPanelAnimator& animator = node.AddComponent<TweenPanelAnimator>();
    PanelAnimatorController& controller = node.AddComponent<PanelAnimatorController>();
    std::vector<std::string> events;

    TweenPanelAnimatorTest() {
        using Clip = TweenPanelAnimator::Clip;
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

    controller.SetAnimators(true);
    EXPECT_FLOAT_EQ(node.localScale.x, 0.5f);
    Frames(2);
    EXPECT_NEAR(node.localScale.x, 0.75f, 1e-4);
    EXPECT_TRUE(events.empty());
    Frames(3);
    EXPECT_FLOAT_EQ(node.localScale.x, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"Opened"}));
}

TEST_F(TweenPanelAnimatorTest, SwitchingOffStopsTheRunningClipWithoutItsEvent) {
    controller.SetAnimators(true);
    animator.SetTrigger("Fade");
    Frames(1);
    const float alpha = node.GetComponent<engine::CanvasGroup>()->alpha;
    EXPECT_LT(alpha, 1);
    controller.SetAnimators(false);
    Frames(10);
    EXPECT_FLOAT_EQ(node.GetComponent<engine::CanvasGroup>()->alpha, alpha);
    EXPECT_TRUE(events.empty()) << "the entrance was cut short by the fade, the fade by switching off";
}

} // namespace
