// The HUD effects in the window at 540 x 960: an attention badge, at rest and pulsing, and the coins
// of a money request in flight, each drawn where its rectangle says.
#include "DesktopTestSupport.h"

#include "core/data/ShippedContent.h"
#include "core/events/UIEventManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/desktop/DesktopSession.h"
#include "engine/desktop/UiPainter.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/shell/PanelTree.h"
#include "ui/shell/ScreenStyle.h"
#include "ui/shell/hud/AttentionNotification.h"
#include "ui/shell/hud/HudEffectsBuilder.h"
#include "ui/shell/hud/MoneyAnimationController.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

using qvtest::Hue;

// Runs the HUD effects in a real window without the whole game: each test builds nodes under one
// scene, steps the loop by fixed sixtieths of a second and compares the captured pixels with the
// nodes' rectangles. SetUp joins the window session, the painter and the shared tween runner to
// the same loop, so one RunFrame both moves the effects and draws them. Rectangles and scales are
// therefore read after the captured frame, when they match the picture.
class HudEffectsScreenshotTest : public qvtest::DesktopTest {
protected:
    void SetUp() override {
        qvtest::DesktopTest::SetUp();
        // A skip raised in the base SetUp only returns from that function, so it has to be checked
        // here, before a window is opened.
        if (IsSkipped()) return;
        ShippedContent::Use();
        session.emplace(loop, feed);
        session->SetUiPainter([this](ImDrawList& drawList) { painter.Paint(scene, drawList); });
        engine::tween::TweenRunner::Default().Attach(loop);
    }
    void TearDown() override {
        // The default runner outlives the fixture, so tweens left running would still refer to
        // this scene's objects when the next test steps its own loop.
        engine::tween::TweenRunner::Default().KillAll();
        session.reset();
    }

    // The capture is requested before the frame runs, because it applies to the next one drawn.
    // Each call also advances the effects by one step, so it counts as a frame in the tests'
    // timing.
    engine::desktop::FrameImage Frame() {
        session->PollEvents();
        session->CaptureNextFrame();
        loop.RunFrame(1.0f / 60);
        EXPECT_TRUE(session->lastCapture().has_value());
        return session->lastCapture().value_or(engine::desktop::FrameImage{});
    }

    // A rectangle's centre and size in window pixels, measured from the top as the picture is.
    struct Box {
        double x, y, width, height;
    };
    static Box BoxOf(const engine::RectTransform& rt) {
        // Two opposite corners give the centre and size. Screen y grows upwards while picture rows
        // grow downwards, hence the flip: corners at y 796 and 836 have their middle at 816, which
        // is row 144 of 960.
        const engine::Vector2 lo = rt.LocalToScreen({rt.rect().x, rt.rect().y});
        const engine::Vector2 hi = rt.LocalToScreen({rt.rect().x + rt.rect().width, rt.rect().y + rt.rect().height});
        return {(lo.x + hi.x) / 2, 960 - (lo.y + hi.y) / 2, std::fabs(hi.x - lo.x), std::fabs(hi.y - lo.y)};
    }

    engine::Scene scene;
    engine::Loop loop{scene, [] { return 0.0; }};
    engine::input::InputFeed feed;
    engine::UiPainter painter;
    // Declared after the scene, loop, feed and painter it uses, so it would be destroyed before
    // them even without the reset in TearDown.
    std::optional<engine::desktop::DesktopSession> session;
    engine::GameObject& ui = scene.CreateGameObject("UI");
};

TEST_F(HudEffectsScreenshotTest, ABadgeSitsOnItsRectAndGrowsAboutItsCentreWhilePulsing) {
    const ScreenStyle& style = ScreenStyle::Instance();
    engine::GameObject& hud = PanelTree::Root(ui, "HUD", style.sortingOrders.bars, style.frame.referenceResolution);
    hud.GetComponent<engine::Canvas>()->SetEnabled(true);
    engine::GameObject& node = PanelTree::Placed(hud, "Badge", {0.8f, 0.85f}, {80, 80});
    auto& badge = node.AddComponent<AttentionNotification>();
    badge.attentionNotificationType = AttentionNotificationType::MissionsButton;
    badge.iconImage = &PanelTree::AddImage(node, style.palette.warning, false);
    badge.iconImage->sprite = "Circle";
    badge.countText = &PanelTree::AddText(PanelTree::Stretched(node, "Count"), "", style.type.badge, {1, 1, 1, 1});
    badge.Init();

    EXPECT_EQ(qvtest::Count(Frame(), Hue::Red).pixels, 0) << "no count, no bubble";
    UIEventManager::ShowAttentionNotification(AttentionNotificationType::MissionsButton, 3, true);
    const Box box = BoxOf(*node.GetComponent<engine::RectTransform>()); // the resting rect: scale is not in it
    EXPECT_NEAR(box.width, 40, 0.5) << "80 reference units at the window's scale of 0.5";
    // Early in the first pulse, then well into it: each time a disc of the rect's size times the
    // badge's scale, centred on the rect.
    for (int frames : {1, 12}) {
        // Frame() runs the last step itself, so 12 means 11 steps here and one captured. The pulse
        // carries on from the first pass, which puts the second picture 13 steps after the badge
        // was shown.
        for (int i = 1; i < frames; ++i) loop.RunFrame(1.0f / 60);
        const auto frame = Frame();
        ASSERT_TRUE(badge.IsPulsing());
        const double scale = node.localScale.x;
        const auto red = qvtest::Count(frame, Hue::Red);
        EXPECT_NEAR(red.CentreX(), box.x, 1.5) << frames;
        EXPECT_NEAR(red.CentreY(), box.y, 1.5) << frames;
        // Starting values for an empty search: with no red pixel the width comes out as -1 - 540 +
        // 1 = -540 and the check below fails.
        int left = frame.width, right = -1;
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x)
                if (qvtest::HueOf(frame.Pixel(x, y)) == Hue::Red) left = std::min(left, x), right = std::max(right, x);
        EXPECT_NEAR(right - left + 1, box.width * scale, 2.5) << "after " << frames << " frames at scale " << scale;
        // At scale 1 the 40 pixel disc covers about 1257 pixels, so between about 880 and 1319 red
        // ones pass.
        const double disc = 3.1416 * (box.width * scale / 2) * (box.width * scale / 2);
        EXPECT_GT(red.pixels, 0.7 * disc) << "a disc, less its white number";
        EXPECT_LT(red.pixels, 1.05 * disc);
        // Without this a badge that stayed at scale 1 would pass the size checks.
        if (frames == 12) EXPECT_GT(scale, 1.2) << "visibly pulsing";
    }
}

TEST_F(HudEffectsScreenshotTest, FlyingCoinsAreDrawnOnTheirRectsAndTheLayerIsEmptyOnceTheyLanded) {
    MoneyAnimationController& coins = HudEffectsBuilder::BuildMoneyAnimation(ui);
    coins.Init();
    EXPECT_EQ(qvtest::Count(Frame(), Hue::Green).pixels, 0);
    UIEventManager::AnimateMoney(true);
    // With the captured frame this makes 21 steps, about 0.35 seconds into the flight.
    for (int i = 0; i < 20; ++i) loop.RunFrame(1.0f / 60);
    const auto frame = Frame();
    ASSERT_GT(coins.ActiveGoCount(), 0);

    std::vector<Box> flying;
    engine::GameObject* layer = ui.Find("MoneyAnimation");
    ASSERT_NE(layer, nullptr);
    for (engine::GameObject* child : layer->children())
        if (child->name() == "Coin" && child->activeSelf()) flying.push_back(BoxOf(*child->GetComponent<engine::RectTransform>()));
    // Ties the rectangles to the controller's own count, so a coin missing from the list can't go
    // unnoticed.
    ASSERT_EQ(static_cast<int>(flying.size()), coins.ActiveGoCount());
    long green = 0, outside = 0;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) {
            if (qvtest::HueOf(frame.Pixel(x, y)) != Hue::Green) continue;
            ++green;
            bool inside = false;
            for (const Box& b : flying) {
                // A turned coin stays within the circle through its rect's corners.
                const double reach = std::hypot(b.width * 0.5, b.height * 0.5) * 1.1 + 1;
                // The half moves from a pixel's corner to its centre. For a 40 by 40 coin the
                // reach is 28.3 * 1.1 + 1, about 32 pixels.
                if (std::hypot(x + 0.5 - b.x, y + 0.5 - b.y) <= reach) inside = true;
            }
            outside += !inside;
        }
    EXPECT_GT(green, 0);
    EXPECT_EQ(outside, 0) << "every coin pixel lies on a coin's rect";
    // The opposite check: the loop above would accept a coin that was not drawn at all, so each
    // one must also show green at its centre.
    for (const Box& b : flying)
        EXPECT_EQ(qvtest::HueOf(frame.Pixel(static_cast<int>(b.x), static_cast<int>(b.y))), Hue::Green)
            << "a coin at " << b.x << ", " << b.y;

    // Brings the flight to 81 steps, about 1.35 seconds, by which time all coins must have landed.
    for (int i = 0; i < 60; ++i) loop.RunFrame(1.0f / 60);
    EXPECT_EQ(coins.ActiveGoCount(), 0);
    EXPECT_EQ(qvtest::Count(Frame(), Hue::Green).pixels, 0) << "the layer hides after the last coin";
}

} // namespace
