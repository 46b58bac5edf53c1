// Finger input on the court: taps and swipes reach the shooter through the tap notice only after
// start-up and while no panel is queued; pinches switch views; the hold flag follows fingers.
#include "tests/court/shooting/ShootingWorld.h"
#include "tests/ui/shell/QueueTestSupport.h"

#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "court/input/HoldManager.h"
#include "court/input/PinchManager.h"
#include "court/input/TapManager.h"
#include "engine/camera/Camera.h"
#include "engine/core/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SelectableObject.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector2;
using engine::input::FingerPhase;

// Length of one input step, 60 to a second. Swipe takes six such steps, one for the finger going
// down and five for its way up, so it lasts 0.1 s.
constexpr float kFrame = 1.0f / 60;

// Members are built in the order they are declared, and later ones lean on earlier ones: the input
// system reads the feed, and the queue, the popup and the three managers live on objects of the
// world's scene. Moving world or feed further down would break that.
struct CourtInputTest : ::testing::Test {
    shooting::World world;
    engine::input::InputFeed feed;
    engine::input::InputSystem input{feed};

    engine::GameObject& ui = world.scene.CreateGameObject("UI");
    QueueManager& queue = ui.AddComponent<QueueManager>();
    queuetest::Log queueLog;
    queuetest::TestPopup& popup = PanelTree::Root(ui, "Popup", 10).AddComponent<queuetest::TestPopup>();

    engine::GameObject& managers = world.scene.CreateGameObject("CourtInput");
    TapManager& taps = managers.AddComponent<TapManager>();
    HoldManager& holds = managers.AddComponent<HoldManager>();
    PinchManager& pinches = managers.AddComponent<PinchManager>();

    GlobalVariablesHolder_SO& globals = GlobalVariablesHolder_SO::Instance();
    int tapNotices = 0, closed = 0, opened = 0;

    // The order matters. The popup gets its log before it is first queued, the queue is
    // initialised before a panel enters it, and each manager receives the input system before its
    // InitAwake. TapManager's InitStart is left to the tests, since the state before it is itself
    // under test.
    CourtInputTest() {
        engine::Screen::SetSize(540, 960);
        queue.Init(ui.AddComponent<TutorialManager>());
        popup.log = &queueLog;
        // As at start-up, where the loading panel is the first to come and go: from then on the
        // queue announces each change between empty and not.
        popup.AddPanelToQueue(QueueType::Original, {});
        popup.ClosePanel();
        taps.SetInputSystem(input);
        holds.SetInputSystem(input);
        pinches.SetInputSystem(input);
        taps.InitAwake();
        holds.InitAwake();
        pinches.InitAwake();
        world.Start();
        world.Activate();
        // The notices are static and outlive the fixture, so the handlers are registered under
        // this and the destructor removes them under the same key. A handler left behind would
        // count into a fixture that no longer exists.
        UIEventManager::OnTappedOnScreen.Subscribe(this, [this] { ++tapNotices; });
        UIEventManager::OnPinchClosed.Subscribe(this, [this] { ++closed; });
        UIEventManager::OnPinchOpened.Subscribe(this, [this] { ++opened; });
    }
    ~CourtInputTest() override {
        UIEventManager::OnTappedOnScreen.Unsubscribe(this);
        UIEventManager::OnPinchClosed.Unsubscribe(this);
        UIEventManager::OnPinchOpened.Unsubscribe(this);
    }

    // Pushed finger events only wait in the feed. A test has to call this before it looks at their
    // effect, and events pushed before one call belong to the same step.
    void Frame() { input.Step(kFrame); }
    // Down and up fall in separate frames at one position, so the finger is seen resting for a
    // frame and has no length that could pass for a swipe.
    void Tap(Vector2 at = {270, 300}) {
        feed.PushFinger({1, FingerPhase::Down, at});
        Frame();
        feed.PushFinger({1, FingerPhase::Up, at});
        Frame();
    }
    // A quick upward swipe of 300 px over five frames.
    void Swipe(Vector2 from = {270, 200}) {
        feed.PushFinger({2, FingerPhase::Down, from});
        Frame();
        // From the default start at y 200 the finger passes 260, 320, 380 and 440 and lifts at
        // 500. The last 60 px come with the Up event itself, so the release position counts
        // towards the swipe.
        for (int i = 1; i <= 5; ++i) {
            feed.PushFinger({2, i == 5 ? FingerPhase::Up : FingerPhase::Move, {from.x, from.y + 60.0f * i}});
            Frame();
        }
    }
    float TappingTimer() const { return world.figure.TappingTimer(); }
};

TEST_F(CourtInputTest, TapsReachTheShooterOnlyAfterStartUpAndWhileNoPanelIsQueued) {
    Tap();
    EXPECT_EQ(tapNotices, 0) << "taps before the end of start-up are ignored";
    taps.InitStart();

    Tap();
    EXPECT_EQ(tapNotices, 1);
    // The timer gains 1 for each tap that reaches the shooter. Frame steps only the input and not
    // the world, so nothing runs the timer down between taps and exact comparison works.
    EXPECT_EQ(TappingTimer(), 1.0f) << "the active shooter counted the tap";

    // The same popup that the constructor queued and closed goes in again, which makes the queue
    // announce that it is no longer empty.
    popup.AddPanelToQueue(QueueType::Original, {});
    ASSERT_FALSE(queue.IsAllQueuesEmpty());
    Tap();
    EXPECT_EQ(tapNotices, 1) << "a queued popup keeps taps off the court";
    EXPECT_EQ(TappingTimer(), 1.0f);

    // The tutorial's popup asks the player to tap the court, whatever else is queued.
    globals.PanelVisibilityVariables().IsTutorialPopUpVisible().SetValue(true);
    Tap();
    EXPECT_EQ(tapNotices, 2);
    globals.PanelVisibilityVariables().IsTutorialPopUpVisible().SetValue(false);

    popup.ClosePanel();
    ASSERT_TRUE(queue.IsAllQueuesEmpty());
    Tap();
    EXPECT_EQ(tapNotices, 3);
    // Three of the five taps got through: the plain one, the one under the tutorial flag and this
    // one. The tap before InitStart and the one behind the popup left no trace in the timer.
    EXPECT_EQ(TappingTimer(), 3.0f);
}

TEST_F(CourtInputTest, InTheSwipeModeOnlyASwipeShootsAndItCarriesItsWorldEndPointAndLength) {
    auto& cameraObject = world.scene.CreateGameObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    // The swipe's end has to be turned from a screen point into a world point, which needs a main
    // camera. The yaw of 90 degrees turns +z to +x, so the camera looks along x from -9.
    cameraObject.localPosition = {-9, 3, 0};
    cameraObject.localRotation = engine::Quaternion::Euler(0, 90, 0);
    auto& camera = cameraObject.AddComponent<engine::camera::Camera>();
    taps.InitStart();
    globals.IsSwipeActive().SetValue(true);

    Tap();
    EXPECT_EQ(tapNotices, 0) << "a plain tap does nothing in the swipe mode";

    feed.PushFinger({2, FingerPhase::Down, {270, 200}});
    Frame();
    feed.PushFinger({2, FingerPhase::Move, {270, 320}});
    Frame();
    // The finger went from y 200 to y 320 without lifting. On the 540 x 960 test screen one scaled
    // unit equals one pixel, hence 120. The length is published during the move, while the shot
    // waits for the release.
    EXPECT_FLOAT_EQ(globals.SwipeDistance, 120) << "the held finger's length so far, in scaled units";
    EXPECT_EQ(tapNotices, 0);
    // A swipe ending on the hoop's aim point on screen ends on it in the world.
    const engine::Vector3 aim = world.ballCourt.hoopManager.GetThrowTargetPosition();
    // The aim point goes to the screen here and must come back through the swipe. A screen point
    // fixes only a ray, so the match below also needs the end to be placed at the aim's depth; the
    // tolerance covers float rounding.
    const engine::Vector3 aimOnScreen = camera.WorldToScreenPoint(aim);
    feed.PushFinger({2, FingerPhase::Up, {aimOnScreen.x, aimOnScreen.y}});
    Frame();
    EXPECT_EQ(tapNotices, 1) << "one swipe is one shot";
    EXPECT_NEAR(engine::Vector3::Distance(globals.SwipeVector, aim), 0, 1e-3f);

    popup.AddPanelToQueue(QueueType::Original, {});
    // The notice count stays at 1 although this swipe is long enough to shoot, because the queue
    // is checked for swipes as well.
    Swipe();
    EXPECT_EQ(tapNotices, 1) << "the same queue rule as a tap";
}

TEST_F(CourtInputTest, AnOverviewTapSelectsWhatIsUnderTheFingerAndNeverShoots) {
    auto& marker = world.scene.CreateGameObject("SlotMarker");
    auto& selectable = marker.AddComponent<engine::input::SelectableObject>();
    int selected = 0;
    selectable.onSelected.Subscribe(this, [&](engine::input::SelectableObject&) { ++selected; });
    // Stands in for a real raycast: the left 100 px of the screen hit the marker and the rest hits
    // nothing. A tap at x 50 therefore selects, and one at x 400 finds no object.
    input.picker().SetRaycast([&](Vector2 p) { return p.x < 100 ? &marker : nullptr; });
    taps.InitStart();

    EventManager::SwitchToOverview();
    EXPECT_TRUE(taps.IsOverviewMode());
    Tap({50, 300});
    Tap({400, 300});
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(tapNotices, 0);

    // The swipe listener stays in the overview.
    globals.IsSwipeActive().SetValue(true);
    // This swipe runs at x 270, clear of the marker. It raises the notice although the overview is
    // still on, so the overview holds back taps but not swipes.
    Swipe();
    EXPECT_EQ(tapNotices, 1);
    globals.IsSwipeActive().SetValue(false);

    EventManager::SwitchToGameViewWithSlot(2);
    EXPECT_FALSE(taps.IsOverviewMode());
    // The same spot over the marker that selected it in the overview now shoots instead: the
    // selection count stays at 1 and the notice count goes from 1 to 2.
    Tap({50, 300});
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(tapNotices, 2);
    EventManager::SwitchToOverviewForPlacigPlayerInSlot(nullptr);
    EXPECT_TRUE(taps.IsOverviewMode());
    EventManager::SwitchToGameView();
    EXPECT_FALSE(taps.IsOverviewMode());
}

TEST_F(CourtInputTest, PinchRatiosAtOrBeyondTheThresholdsSwitchViewsAndOneFingerNever) {
    struct Case {
        int fingers;
        float ratio;
        int closed, opened;
    };
    // Each row gives the finger count, the ratio and the expected closed and opened notices.
    // Closing starts somewhere above 1.2 and at 1.25 at the latest; opening includes 0.9 itself
    // but not 0.91. The one-finger rows use ratios that would switch views with two fingers.
    const Case cases[] = {
        {2, 1.25f, 1, 0}, {3, 2.0f, 1, 0}, {2, 1.2f, 0, 0}, {2, 1.0f, 0, 0},
        {2, 0.91f, 0, 0}, {2, 0.9f, 0, 1}, {2, 0.5f, 0, 1}, {1, 2.0f, 0, 0}, {1, 0.5f, 0, 0},
    };
    for (const Case& c : cases) {
        closed = opened = 0;
        // The gesture is raised directly, without finger events, so the ratio arrives exactly as
        // written and not as a quotient of positions.
        input.pinches().onGesture.Raise(engine::input::Gesture{c.fingers, c.ratio});
        EXPECT_EQ(closed, c.closed) << c.fingers << " fingers, ratio " << c.ratio;
        EXPECT_EQ(opened, c.opened) << c.fingers << " fingers, ratio " << c.ratio;
    }
}

TEST_F(CourtInputTest, TwoFingersClosingGoToTheOverviewAndSpreadingComeBack) {
    feed.PushFinger({1, FingerPhase::Down, {170, 480}});
    feed.PushFinger({2, FingerPhase::Down, {370, 480}});
    Frame();
    // Spread is the distance of a finger from the midpoint, half the gap between the two. Taken as
    // old spread over new, the ratios are 100 / 70, about 1.43, and then 70 / 120, about 0.58,
    // which lie beyond both limits in the table above.
    feed.PushFinger({1, FingerPhase::Move, {200, 480}});
    feed.PushFinger({2, FingerPhase::Move, {340, 480}}); // spread 100 -> 70
    Frame();
    EXPECT_EQ(closed, 1);
    feed.PushFinger({1, FingerPhase::Move, {150, 480}});
    feed.PushFinger({2, FingerPhase::Move, {390, 480}}); // 70 -> 120
    Frame();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 1);
    feed.PushFinger({1, FingerPhase::Up, {150, 480}});
    feed.PushFinger({2, FingerPhase::Up, {390, 480}});
    Frame();
    EXPECT_EQ(tapNotices, 0);
}

TEST_F(CourtInputTest, TheHoldFlagIsOnWhileAFingerIsDownAndNoPanelIsQueued) {
    // A reference and not a copy, so every later check reads the flag's current value.
    const BoolVariable& holding = globals.IsHoldingFingerOnEmptyQueue();
    feed.PushFinger({1, FingerPhase::Down, {100, 100}});
    Frame();
    EXPECT_TRUE(holding.Value());
    popup.AddPanelToQueue(QueueType::Original, {});
    // No Frame runs between queueing and this check, nor between closing and the next one. The
    // flag has to follow the queue's own notice, and it comes back without a new Down event
    // because the finger is still remembered.
    EXPECT_FALSE(holding.Value()) << "a queued panel clears it even with the finger down";
    popup.ClosePanel();
    EXPECT_TRUE(holding.Value());
    feed.PushFinger({1, FingerPhase::Up, {100, 100}});
    Frame();
    EXPECT_FALSE(holding.Value());

    // Finger 1 is already up and the flag is off, so if the new finger 3 were still followed, the
    // flag would turn on and show it.
    holds.SetEnabled(false);
    feed.PushFinger({3, FingerPhase::Down, {100, 100}});
    Frame();
    EXPECT_FALSE(holding.Value()) << "a disabled manager no longer follows the fingers";
}

} // namespace
