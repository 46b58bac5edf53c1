/*
 * Covers input scripts from text to playback. Parsing splits a script into gesture actions and UI
 * steps, and refuses bad input with an InputScriptError that names the source and, for a bad line,
 * its number. Playback goes through Replay: the scripted player pushes touches into a feed, the
 * input system steps over that feed, and the recognisers' events are written down with their frame
 * number. Because time advances by a fixed step, two replays of one script can be compared as
 * text.
 */
#include "engine/core/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputFeed.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace {

using engine::input::InputScript;
using engine::input::InputScriptError;

TEST(InputScript, BadLinesAreRefusedWithTheirLineNumber) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"0.5 tap 10", "script:1: expected: <time> tap <x> <y> [<duration>]"},
        {"# fine\n\n1 jump 3 4", "script:3: unknown action \"jump\""},
        {"x tap 1 2", "script:1: \"x\" is not a number"},
        {"-1 back", "script:1: \"-1\" is below"},
        {"1 hold 5 5 -2", "script:1: \"-2\" is below"},
        {"1 pinch-step 0", "script:1: a pinch step's ratio must be above 0"},
        {"1 swipe 0 0 10 10", "script:1: expected: <time> swipe"},
        {"2", "script:1: expected an action after the time"},
        {"1 press", "script:1: expected: <time> press <control path>"},
        {"1 press UI/A UI/B", "script:1: expected: <time> press <control path>"},
        {"1 expect UI/A", "script:1: expected: <time> expect <control path> shown|hidden"},
        {"1 expect UI/A visible", "script:1: expected shown or hidden after the control path, found \"visible\""},
        {"1 expect cash => 5", "script:1: unknown comparison \"=>\""},
        {"1 expect cash >= lots", "script:1: \"lots\" is not a number"},
        {"-1 press UI/A", "script:1: \"-1\" is below"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            InputScript::Parse(c.text, "script");
            ADD_FAILURE() << "accepted";
        } catch (const InputScriptError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    // A file that cannot be loaded raises the same exception type as a bad line, so a caller needs
    // one handler for both.
    EXPECT_THROW(InputScript::Load(std::filesystem::path(QV_TEST_FIXTURES) / "input" / "missing.txt"),
                 InputScriptError);
}

// Only a text file of sane size makes a script; anything else is refused before it is parsed.
TEST(InputScript, AFileThatIsTooLargeBinaryOrUnreadableIsRefused) {
    qvtest::TempDir dir;
    // Made of valid lines and grown just past the limit, so its size is the one reason to refuse
    // it.
    std::string large;
    while (large.size() <= InputScript::MaxFileBytes) large += "1 tap 10 10   # padding padding padding\n";
    // The binary text contains zero bytes, so its length, 21, is given; without it the string
    // would end at the first zero. Its literal is split after \x7F because the E that follows is a
    // hex digit and would be read as part of the escape. The /proc entry exists on Linux, but
    // reading it from the start fails, which tests a failing read apart from a failing open.
    const struct {
        std::filesystem::path file;
        const char* message;
    } cases[] = {
        {dir.Write("large.txt", large), "is larger than"},
        {dir.Write("binary.txt", std::string("1 tap 10 10\n\x7F" "ELF\x02\x01\x01\0\0", 21)), "is not a text file"},
        {dir.Write("escape.txt", "1 tap 10 10 \x1B[2J\n"), "is not a text file"},
        {"/proc/self/mem", "cannot be read"},
        {dir.Path(), "is not a readable file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.string());
        try {
            InputScript::Load(c.file);
            ADD_FAILURE() << "accepted";
        } catch (const InputScriptError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            // The path must be in the message too, since a file refused as a whole has no line to
            // point to.
            EXPECT_NE(std::string(e.what()).find(c.file.string()), std::string::npos) << e.what();
        }
    }
    // Tabs between words and Windows line ends are accepted, so the check for binary content must
    // let these control characters through.
    EXPECT_NO_THROW(InputScript::Load(dir.Write("fine.txt", "# a comment\r\n1\ttap 10 10\r\n")));
}

// UI steps are kept apart from the gestures, in time order, with their line and their text; an
// expectation's number is read by the reader given, plain decimals without one.
TEST(InputScript, ReadsPressesAndExpectationsAsSteps) {
    using Kind = engine::input::ScriptStep::Kind;
    using engine::input::Comparison;
    const char* text = "2 expect cash < 12.5K   # late\n"
                       "1 tap 5 5\n"
                       "0.5 press UI/Panel/Buy\n"
                       "1 expect UI/Panel shown\n"
                       "1 expect UI/Cover   hidden\n"
                       "3 expect cash >= 2\n"
                       "3 expect cash <= 2\n"
                       "3 expect cash == 2\n"
                       "3 expect cash > 2\n";
    // Returns nullopt for text it does not know, which is how a reader says that something is not
    // a number.
    const auto thousands = [](std::string_view number) -> std::optional<double> {
        if (number == "12.5K") return 12500;
        if (number == "2") return 2;
        return std::nullopt;
    };
    const InputScript script = InputScript::Parse(text, "steps", thousands);
    ASSERT_EQ(script.actions().size(), 1u);
    EXPECT_EQ(script.source(), "steps");
    const auto& steps = script.steps();
    ASSERT_EQ(steps.size(), 8u);
    EXPECT_EQ(steps[0].kind, Kind::Press);
    EXPECT_EQ(steps[0].target, "UI/Panel/Buy");
    EXPECT_EQ(steps[0].line, 3);
    EXPECT_EQ(steps[1].kind, Kind::ExpectShown);
    EXPECT_EQ(steps[2].kind, Kind::ExpectHidden);
    // The kept text has its run of spaces reduced to one, so messages look alike however the
    // script was laid out.
    EXPECT_EQ(steps[2].text, "expect UI/Cover hidden");
    EXPECT_EQ(steps[3].kind, Kind::ExpectValue);
    EXPECT_EQ(steps[3].target, "cash");
    EXPECT_EQ(steps[3].comparison, Comparison::Below);
    EXPECT_EQ(steps[3].number, 12500);
    // Sorting does not change the line: this step is fourth in time but was written first.
    EXPECT_EQ(steps[3].line, 1);
    const Comparison written[] = {Comparison::AtLeast, Comparison::AtMost, Comparison::Equal, Comparison::Above};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(steps[4 + i].comparison, written[i]);

    // A compared value may be negative, unlike a step's time.
    EXPECT_EQ(InputScript::Parse("1 expect cash >= -2.5").steps().at(0).number, -2.5);
    EXPECT_THROW(InputScript::Parse("1 expect cash >= 12.5K"), InputScriptError) << "plain numbers unless told";
}

// Plays a script through the input step and writes, frame by frame, what the recognisers made of it.
std::string Replay(const InputScript& script, int frames) {
    // The screen size is global and swipe distances are scaled by it, so it is fixed here to make
    // the result independent of earlier tests.
    engine::Screen::SetSize(540, 960);
    engine::input::InputFeed feed;
    engine::input::ScriptedInputFeed player(script, feed);
    engine::input::InputSystem input(feed);
    std::string log;
    // Declared outside the loop because `note` captures it by reference and stamps the frame being
    // played.
    int frame = 0;
    auto note = [&](const std::string& what) { log += std::to_string(frame) + " " + what + "\n"; };
    using engine::input::Finger;
    input.taps().SetListener([&](const Finger& f) {
        note("tap " + std::to_string(int(f.screenPosition.x)) + "," + std::to_string(int(f.screenPosition.y)));
    });
    // The address of `log` serves merely as the subscriber's key; the callable reaches the string
    // through its own capture.
    input.holds().onHoldStart.Subscribe(&log, [&](const Finger&) { note("hold start"); });
    input.holds().onHoldEnd.Subscribe(&log, [&](const Finger&) { note("hold end"); });
    input.swipes().onSwipe.Subscribe(&log, [&](const Finger& f) {
        note("swipe " + std::to_string(int(f.ScaledSwipeDelta().y)));
    });
    input.pinches().onGesture.Subscribe(&log, [&](const engine::input::Gesture& g) {
        // Fingers at rest give a ratio of 1. The small margin on both sides keeps rounding from
        // being logged as a pinch.
        if (g.pinchRatio > 1.001f) note("pinch in " + std::to_string(g.fingerCount));
        if (g.pinchRatio < 0.999f) note("pinch out " + std::to_string(g.fingerCount));
    });
    for (frame = 1; frame <= frames; ++frame) {
        // Must come before the input step: the touches pushed here are read by Step in the same
        // frame. The other way round they would show up one frame late.
        player.Advance(1.0f / 60);
        input.Step(1.0f / 60);
        if (input.backKeyReleased()) note("back");
    }
    // Marks a run that stopped before the script did. The 200 frames used below cover about 3.3
    // seconds.
    if (!player.finished()) log += "unfinished\n";
    return log;
}

TEST(ScriptedInputFeed, ReplaysAScriptTheSameWayEveryRun) {
    const InputScript script = InputScript::Load(std::filesystem::path(QV_TEST_FIXTURES) / "input" / "session.txt");
    const std::string first = Replay(script, 200);
    // Each replay builds its own feed, player and input system, so nothing carries over from the
    // first run but the script.
    EXPECT_EQ(first, Replay(script, 200));

    // At 60 frames a second an action at t starts in frame 60 t. The two-finger pinch closes in
    // every frame after it went down until its fingers lift (and they make no swipes), then comes
    // the wheel step.
    std::string pinches;
    for (int frame = 133; frame <= 143; ++frame) pinches += std::to_string(frame) + " pinch in 2\n";
    EXPECT_EQ(first, "9 tap 100,100\n"
                     "60 hold start\n"
                     "78 hold end\n"
                     "111 swipe 500\n" +
                         pinches +
                         "156 pinch in 2\n"
                         "168 back\n");
}

} // namespace
