/*
 * Builds SDL events by hand, passes them to one translator as plain values and checks what comes
 * out: the finger, pinch and back-key entries in the input feed, and the window notice returned.
 * The fixture gives the translator its sizes and has a helper for events that must give no notice,
 * while the finger log turns the feed into strings that can be compared as a whole list. Nothing
 * empties the feed within a test, so an expected list covers every event since the test began.
 */
#include "engine/desktop/SdlEventTranslator.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::desktop::SdlEventTranslator;
using engine::desktop::WindowNotice;
using engine::input::FingerPhase;

SDL_Event Button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}
SDL_Event Motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}
// SDL marks a wheel with natural scrolling as flipped, and its y then has the opposite sign.
SDL_Event Wheel(int y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = y;
    e.wheel.direction = direction;
    return e;
}
SDL_Event Key(SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}
SDL_Event Window(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
}

// One line per finger event: phase and screen position.
std::vector<std::string> Fingers(const engine::input::InputFeed& feed) {
    // Indexed by the phase's numeric value, so the order here must match the order of the enum.
    static const char* names[] = {"down", "move", "up", "cancel"};
    std::vector<std::string> lines;
    for (const auto& f : feed.fingers())
        lines.push_back(std::string(names[static_cast<int>(f.phase)]) + " " + std::to_string(f.fingerId) + " " +
                        std::to_string(static_cast<int>(f.screenPosition.x)) + "," +
                        std::to_string(static_cast<int>(f.screenPosition.y)));
    return lines;
}

struct SdlEventTranslatorTest : ::testing::Test {
    SdlEventTranslator translator;
    engine::input::InputFeed feed;

    // Window and drawable sizes are equal here, so one mouse unit is one pixel and only y changes:
    // 900 from the top becomes 960 - 900 = 60 from the bottom.
    SdlEventTranslatorTest() { translator.SetSizes(540, 960, 540, 960); }
    void Feed(std::initializer_list<SDL_Event> events) {
        // Events that should return a notice go to Translate directly, because this helper fails
        // on them.
        for (const SDL_Event& e : events) EXPECT_EQ(translator.Translate(e, feed), WindowNotice::None);
    }
};

TEST_F(SdlEventTranslatorTest, AClickIsOneFingerDownAndUpWithTheOriginAtTheBottomLeft) {
    Feed({Motion(5, 5), Button(SDL_MOUSEBUTTONDOWN, 100, 900), Button(SDL_MOUSEBUTTONUP, 100, 900)});
    EXPECT_EQ(Fingers(feed), (std::vector<std::string>{"down 0 100,60", "up 0 100,60"}));
}

TEST_F(SdlEventTranslatorTest, ADragIsASwipeAndOtherButtonsAndAStrayReleaseAreIgnored) {
    // The right press and the left release with no press before it leave no line. During the drag
    // the second press at 1,1 neither starts a finger nor moves the first, and the motion after
    // the release is dropped.
    Feed({Button(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT), Button(SDL_MOUSEBUTTONUP, 10, 10),
          Button(SDL_MOUSEBUTTONDOWN, 200, 800), Motion(220, 700), Button(SDL_MOUSEBUTTONDOWN, 1, 1),
          Motion(260, 500), Button(SDL_MOUSEBUTTONUP, 260, 480), Motion(300, 300)});
    EXPECT_EQ(Fingers(feed), (std::vector<std::string>{"down 0 200,160", "move 0 220,260", "move 0 260,460",
                                                       "up 0 260,480"}));
}

TEST_F(SdlEventTranslatorTest, OnAHighDensityScreenMousePositionsBecomePixels) {
    translator.SetSizes(540, 960, 1080, 1920);
    // Twice as many pixels as window units: x 10 becomes 20, and y 20 becomes 40 from the top, so
    // 1920 - 40 = 1880 from the bottom.
    Feed({Button(SDL_MOUSEBUTTONDOWN, 10, 20)});
    EXPECT_EQ(Fingers(feed), (std::vector<std::string>{"down 0 20,1880"}));
}

TEST_F(SdlEventTranslatorTest, TheWheelIsAPinchStepAndEscapeTheBackKey) {
    Feed({Wheel(1), Wheel(-2), Wheel(1, SDL_MOUSEWHEEL_FLIPPED), Wheel(0), Key(SDLK_ESCAPE), Key(SDLK_ESCAPE, true),
          Key(SDLK_a), Key(SDLK_AC_BACK)});
    const float step = SdlEventTranslator::kWheelPinchStep;
    // Four wheel events give three ratios, as a zero step adds none. Two notches down divide by
    // the step twice, and one flipped notch up counts as one down.
    ASSERT_EQ(feed.pinchRatios().size(), 3u);
    EXPECT_FLOAT_EQ(feed.pinchRatios()[0], step);
    EXPECT_FLOAT_EQ(feed.pinchRatios()[1], 1 / (step * step));
    EXPECT_FLOAT_EQ(feed.pinchRatios()[2], 1 / step);
    // Escape and the Android back key count once each; the repeat of a held Escape and the letter
    // do not.
    EXPECT_EQ(feed.backKeys(), 2);
}

TEST_F(SdlEventTranslatorTest, WindowEventsBecomePauseResumeResizeAndQuit) {
    struct Case {
        Uint8 event;
        WindowNotice notice;
    };
    for (const Case& c : {Case{SDL_WINDOWEVENT_FOCUS_LOST, WindowNotice::Pause},
                          Case{SDL_WINDOWEVENT_MINIMIZED, WindowNotice::Pause},
                          Case{SDL_WINDOWEVENT_FOCUS_GAINED, WindowNotice::Resume},
                          Case{SDL_WINDOWEVENT_RESTORED, WindowNotice::Resume},
                          Case{SDL_WINDOWEVENT_SIZE_CHANGED, WindowNotice::Resized},
                          Case{SDL_WINDOWEVENT_MOVED, WindowNotice::None}}) {
        SCOPED_TRACE(static_cast<int>(c.event));
        EXPECT_EQ(translator.Translate(Window(c.event), feed), c.notice);
    }
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(translator.Translate(quit, feed), WindowNotice::Quit);
}

TEST_F(SdlEventTranslatorTest, LosingFocusDuringAPressCancelsTheFinger) {
    Feed({Button(SDL_MOUSEBUTTONDOWN, 50, 50)});
    EXPECT_EQ(translator.Translate(Window(SDL_WINDOWEVENT_FOCUS_LOST), feed), WindowNotice::Pause);
    Feed({Button(SDL_MOUSEBUTTONUP, 50, 50), Motion(60, 60)});
    // The cancel carries the press's position, 960 - 50 = 910 from the bottom. It ends the finger,
    // so the later release and motion add no second ending.
    EXPECT_EQ(Fingers(feed), (std::vector<std::string>{"down 0 50,910", "cancel 0 50,910"}));
}

} // namespace
