/*
 * Feeds hand-made finger events to the input system and checks what the tap, swipe, hold and pinch
 * recognisers, the back key and the object picker make of them. Events pushed into the feed take
 * effect at the next Frame, which advances time by one sixtieth of a second. The fixture's
 * listeners write to a log, so a test can also see that a recogniser kept quiet. Distances are
 * judged scaled by screen height, which makes the global screen size part of the test's state.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SelectableObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::Vector2;
using engine::input::FingerPhase;
using engine::input::InputFeed;
using engine::input::InputSystem;

constexpr float kFrame = 1.0f / 60;

// Drives the input step with a hand-made feed and writes what the recognisers saw to a log.
struct TouchTest : ::testing::Test {
    InputFeed feed;
    InputSystem input{feed};
    std::string log;
    int heldFrames = 0;
    engine::input::Release lastRelease = engine::input::Release::None;

    TouchTest() {
        // At a height of 960 a pixel counts as one scaled unit, so the distances in the tests can
        // be read as they stand.
        engine::Screen::SetSize(540, 960);
        input.taps().SetListener([this](const engine::input::Finger&) { log += "tap;"; });
        input.swipes().onSwipe.Subscribe(this, [this](const engine::input::Finger&) { log += "swipe;"; });
        input.holds().onHoldStart.Subscribe(this, [this](const engine::input::Finger&) { log += "hold start;"; });
        input.holds().onHeld.Subscribe(this, [this](const engine::input::Finger&) { ++heldFrames; });
        input.holds().onHoldEnd.Subscribe(this, [this](const engine::input::Finger&) { log += "hold end;"; });
        input.onFingerUp.Subscribe(this, [this](const engine::input::Finger& f) { lastRelease = f.release; });
    }
    // The size outlives the fixture, and the row test changes it, so it is put back for whatever
    // runs next.
    ~TouchTest() override { engine::Screen::SetSize(540, 960); }

    void Push(int id, FingerPhase phase, Vector2 at) { feed.PushFinger({id, phase, at}); }
    void Frame() { input.Step(kFrame); }

    // One finger down at `from` for `seconds`, moving by `move` pixels to the right after `stillFor`
    // seconds, then lifted (or lost).
    void Gesture(float seconds, float move, float stillFor = 0, FingerPhase end = FingerPhase::Up) {
        const Vector2 from{100, 100};
        // Rounded, not cut off, because a float quotient can land just below a whole number and
        // lose a frame. A gesture of 0.1 seconds takes 6 frames.
        const int frames = static_cast<int>(std::lround(seconds / kFrame));
        const int stillFrames = static_cast<int>(std::lround(stillFor / kFrame));
        Push(7, FingerPhase::Down, from);
        Frame();
        for (int i = 1; i <= frames; ++i) {
            // Runs from 0 to 1 over the frames after the still part. For 0.8 seconds with 0.6
            // still there are 48 frames, 36 of them still; frame 37 is 1/12 of the way and frame
            // 48 is at the end. If the still part fills the gesture, the first branch is taken
            // throughout and nothing is divided by zero.
            const float t = i <= stillFrames ? 0 : float(i - stillFrames) / float(frames - stillFrames);
            // The last event ends the touch and carries the final position, so no separate lift
            // follows.
            Push(7, i == frames ? end : FingerPhase::Move, {from.x + move * t, from.y});
            Frame();
        }
    }
};

TEST_F(TouchTest, LiftedFingersCountAsTapHoldOrSwipe) {
    struct Row {
        const char* what;
        int screenHeight;
        float seconds, move, stillFor;
        FingerPhase end;
        const char* expected;
    };
    // The rows stand on both sides of the limits. Scaled, 20 is still a tap and 35 is not; 45 is
    // too short for a swipe and 55 is enough. A swipe may take 0.9 seconds but not 1.2. Once a
    // hold has started, even a flick of 200 does not become a swipe.
    const Row rows[] = {
        {"quick and still", 960, 0.1f, 0, 0, FingerPhase::Up, "tap;"},
        {"quick with a small wobble", 960, 0.1f, 20, 0, FingerPhase::Up, "tap;"},
        {"too far for a tap, too short for a swipe", 960, 0.1f, 35, 0, FingerPhase::Up, ""},
        {"still but too long for a tap", 960, 0.35f, 0, 0, FingerPhase::Up, ""},
        {"flick", 960, 0.2f, 200, 0, FingerPhase::Up, "swipe;"},
        {"slower swipe", 960, 0.9f, 200, 0, FingerPhase::Up, "swipe;"},
        {"drag beyond the swipe time", 960, 1.2f, 300, 0, FingerPhase::Up, ""},
        {"held still", 960, 0.8f, 0, 0, FingerPhase::Up, "hold start;hold end;"},
        {"held, then flicked", 960, 0.8f, 200, 0.6f, FingerPhase::Up, "hold start;hold end;"},
        {"lost by the device", 960, 0.1f, 0, 0, FingerPhase::Cancel, ""},
        // On a screen twice as high the same pixels are half the scaled distance.
        {"big screen: 110 px is a swipe", 1920, 0.2f, 110, 0, FingerPhase::Up, "swipe;"},
        {"big screen: 90 px is too short", 1920, 0.2f, 90, 0, FingerPhase::Up, ""},
        {"big screen: 40 px wobble is a tap", 1920, 0.1f, 40, 0, FingerPhase::Up, "tap;"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Keeps the shape at 9 to 16, so 1920 high is 1080 wide and both directions scale alike.
        engine::Screen::SetSize(row.screenHeight * 9 / 16, row.screenHeight);
        log.clear();
        Gesture(row.seconds, row.move, row.stillFor, row.end);
        EXPECT_EQ(log, row.expected);
        const std::string said = row.expected;
        // The expected release follows from the expected log: holds, lost fingers and gestures
        // that match nothing come out as None.
        EXPECT_EQ(lastRelease, said == "tap;"     ? engine::input::Release::Tap
                               : said == "swipe;" ? engine::input::Release::Swipe
                                                  : engine::input::Release::None)
            << "the finger-up notice tells the same";
        EXPECT_EQ(input.FingerCount(), 0);
    }
}

TEST_F(TouchTest, AHoldIsHeldEveryFrameUntilTheFingerStrays) {
    Push(1, FingerPhase::Down, {200, 200});
    for (int i = 0; i < 40; ++i) Frame(); // 0.65 s: the hold started at 0.5 s
    EXPECT_EQ(log, "hold start;");
    EXPECT_GT(heldFrames, 5);
    // Taken before the finger strays. The count must still be the same at the end, so the frame in
    // which it strays is not a held frame, nor is a later one.
    const int held = heldFrames;
    Push(1, FingerPhase::Move, {200, 260});
    Frame();
    EXPECT_EQ(log, "hold start;hold end;");
    Push(1, FingerPhase::Move, {200, 200}); // back where it was: still no hold, and no tap
    for (int i = 0; i < 40; ++i) Frame();
    Push(1, FingerPhase::Up, {200, 200});
    Frame();
    EXPECT_EQ(log, "hold start;hold end;");
    EXPECT_EQ(heldFrames, held);
}

TEST_F(TouchTest, TheTapRecogniserHasOneListener) {
    std::string other;
    // Replaces the fixture's listener instead of joining it, hence the empty `log` below.
    input.taps().SetListener([&](const engine::input::Finger&) { other += "B;"; });
    Push(3, FingerPhase::Down, {10, 10});
    Push(3, FingerPhase::Up, {10, 10}); // down and up in one frame is still a tap
    Frame();
    EXPECT_EQ(log, "");
    EXPECT_EQ(other, "B;");
}

TEST_F(TouchTest, PinchRatioIsThePreviousSpreadOverTheCurrentOne) {
    std::vector<engine::input::Gesture> gestures;
    input.pinches().onGesture.Subscribe(this, [&](const engine::input::Gesture& g) { gestures.push_back(g); });
    Frame();
    EXPECT_TRUE(gestures.empty()) << "no fingers, no gesture";

    Push(1, FingerPhase::Down, {170, 480});
    Push(2, FingerPhase::Down, {370, 480});
    Frame();
    // The ratio is 200 / 160 = 1.25, so fingers closing in give a value above 1.
    Push(1, FingerPhase::Move, {190, 480}); // together: 200 apart to 160
    Push(2, FingerPhase::Move, {350, 480});
    Frame();
    // Here it is 160 / 240, about 0.67: fingers moving apart give a value below 1.
    Push(1, FingerPhase::Move, {150, 480}); // apart: 160 to 240
    Push(2, FingerPhase::Move, {390, 480});
    Frame();
    // One finger lifts while the other moves 50 pixels. With a single finger left there is no
    // spread to compare, so the ratio must be 1 and not a jump.
    Push(2, FingerPhase::Up, {390, 480});
    Push(1, FingerPhase::Move, {100, 480});
    Frame();
    ASSERT_EQ(gestures.size(), 4u);
    EXPECT_EQ(gestures[0].fingerCount, 2);
    EXPECT_FLOAT_EQ(gestures[0].pinchRatio, 1) << "fingers that just went down have not moved";
    EXPECT_FLOAT_EQ(gestures[1].pinchRatio, 1.25f);
    EXPECT_FLOAT_EQ(gestures[2].pinchRatio, 160.0f / 240.0f);
    EXPECT_EQ(gestures[3].fingerCount, 1);
    EXPECT_FLOAT_EQ(gestures[3].pinchRatio, 1);

    gestures.clear();
    Push(1, FingerPhase::Up, {100, 480});
    Frame();
    // Drops whatever the frame of the last lift may have reported, so the wheel step is looked at
    // alone.
    gestures.clear();
    // The device's ratio runs the other way from the gesture's: 0.8 comes out as 1 / 0.8 = 1.25,
    // the same direction as two fingers closing in.
    feed.PushPinchRatio(0.8f); // a wheel step that closes
    Frame();
    ASSERT_EQ(gestures.size(), 1u);
    EXPECT_EQ(gestures[0].fingerCount, 2) << "a device pinch stands for two fingers";
    EXPECT_NEAR(gestures[0].pinchRatio, 1.25f, 1e-6f);
}

TEST_F(TouchTest, TheBackKeyCountsInTheFrameItIsReleased) {
    feed.PushBackKey();
    Frame();
    EXPECT_TRUE(input.backKeyReleased());
    // The feed gets nothing new, so this frame must clear the flag; otherwise one key press would
    // count again and again.
    Frame();
    EXPECT_FALSE(input.backKeyReleased());
}

TEST_F(TouchTest, FingersAreTrackedByTheirOwnIdsUpToTen) {
    Push(123456789, FingerPhase::Down, {50, 50});
    Frame();
    // The id is still down, so this replaces the old press and the count stays at 1. The single
    // "tap;" in the log belongs to the new press, lifted below.
    Push(123456789, FingerPhase::Down, {60, 60}); // its lift was lost: the old press ends, no tap
    Frame();
    EXPECT_EQ(input.FingerCount(), 1);
    Push(123456789, FingerPhase::Up, {60, 60});
    Push(5, FingerPhase::Up, {1, 1}); // never went down
    Frame();
    EXPECT_EQ(log, "tap;");

    // Eleven fingers go down in one frame, one more than can be tracked; the one too many must not
    // raise the count.
    for (int id = 0; id < 11; ++id) Push(id, FingerPhase::Down, {float(10 * id), 10});
    Frame();
    EXPECT_EQ(input.FingerCount(), InputSystem::kMaxFingers);
}

TEST_F(TouchTest, SwipesReportTheWorldPointUnderTheirEnd) {
    std::vector<engine::Vector3> ends;
    input.swipes().SetWorldEndListener([&](engine::Vector3 p) { ends.push_back(p); });
    std::vector<std::string> errors;
    // The sink captures a local vector, so the earlier one is put back straight after the gesture,
    // before anything else can log into it.
    auto previous = engine::Log::SetSink([&](engine::LogLevel, std::string_view text) { errors.emplace_back(text); });
    Gesture(0.2f, 200);
    engine::Log::SetSink(previous);
    // A swipe was made, but without a conversion there is no world point, so the listener is not
    // called with a made-up one.
    EXPECT_TRUE(ends.empty());
    ASSERT_EQ(errors.size(), 1u) << "a missing camera conversion is reported";

    // The 7 is handed to the conversion as its depth. The swipe ends at x = 100 + 200 = 300 and y
    // = 100, hence the point {300, 100, 7}.
    input.swipes().SetScreenToWorld([](Vector2 p, float depth) { return engine::Vector3{p.x, p.y, depth}; }, 7);
    float distance = 0;
    input.swipes().onSwipe.Subscribe(&ends, [&](const engine::input::Finger& f) {
        distance = engine::input::SwipeRecogniser::ScaledDistance(f);
    });
    Gesture(0.2f, 200);
    EXPECT_FLOAT_EQ(distance, 200);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0], (engine::Vector3{300, 100, 7}));
}

// The ray cast hits the mesh, which has no selectable of its own; picking then looks up the
// hierarchy and finds the marker's.
TEST(ObjectPicking, SelectsTheNearestEnabledSelectableUnderTheFinger) {
    engine::Scene scene;
    auto& marker = scene.CreateGameObject("marker");
    auto& mesh = scene.CreateGameObject("mesh", &marker);
    auto& selectable = marker.AddComponent<engine::input::SelectableObject>();
    int selected = 0;
    selectable.onSelected.Subscribe(&scene, [&](engine::input::SelectableObject&) { ++selected; });

    engine::input::InputFeed feed;
    InputSystem input(feed);
    EXPECT_EQ(input.picker().SelectAt({10, 10}), nullptr) << "without a ray cast nothing is under a finger";
    // Hits the mesh for x below 100 and nothing elsewhere, so {10, 10} and {200, 10} cover both
    // outcomes.
    input.picker().SetRaycast([&](Vector2 p) { return p.x < 100 ? &mesh : nullptr; });
    EXPECT_EQ(input.picker().PickAt({10, 10}), &mesh);
    EXPECT_EQ(input.picker().SelectAt({10, 10}), &selectable);
    EXPECT_EQ(input.picker().SelectAt({200, 10}), nullptr);
    // The ray still hits the mesh, but a disabled selectable is passed over.
    selectable.SetEnabled(false);
    EXPECT_EQ(input.picker().SelectAt({10, 10}), nullptr);
    // One selection was made by SelectAt while the selectable was enabled; PickAt, the miss and
    // the disabled case raised nothing.
    EXPECT_EQ(selected, 1);
}

} // namespace
