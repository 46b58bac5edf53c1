// The place-a-player banner in the game's window: asked for from the court view, it waits until the
// camera has reached the overview, then lies along the bottom in the panel colour with its line of
// type and its cancel button; cancel, clicked where it is drawn, brings the overview's bar back.
#include "DesktopTestSupport.h"
#include "GameWindow.h"
#include "NodeBox.h"
#include "WindowClicks.h"

#include "core/bootstrap/FirstSessionManager.h"
#include "core/data/AllPlayerCards_SO.h"
#include "core/events/EventManager.h"
#include "engine/core/Scene.h"
#include "engine/desktop/DesktopSession.h"
#include "engine/desktop/UiPainter.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/host/HeadlessGame.h"
#include "ui/shell/AssignToSlotPanel.h"
#include "ui/shell/ScreenStyle.h"
#include "ui/shell/hud/OverviewLowerNavigationPanel.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace {

// Runs a HeadlessGame over an in-memory store with a desktop session opened on it, and drives both
// through the fixture's frame helper. The session is opened before the game starts up, and the
// test then waits for two states in turn: the loading cover gone, and the banner shown. It
// compares panel flags with the pixels of one captured frame, so both the logic and the drawing
// have to agree. Clicks are pushed as mouse events at a node's drawn centre, so a control that has
// moved is still hit.
constexpr const char* kBanner = "UI/AssignToSlotPanel/Banner";

class AssignToSlotBannerWindowTest : public qvtest::DesktopTest {
protected:
    // The session was opened on the game and the painter, so it is released before the game.
    void TearDown() override {
        session.reset();
        game.reset();
    }
    void Frame() {
        // Events are polled first, so a mouse event pushed just before the call is taken in ahead
        // of the game frame that follows.
        session->PollEvents();
        game->Frame();
    }
    // Frames until done, or ten seconds of game time; the court's assets load off the frame thread.
    bool FramesUntil(const std::function<bool()>& done) {
        // The condition is tested before each frame, so one that already holds costs no frame;
        // after 600 frames the result is whatever it says then.
        for (int i = 0; i < 600 && !done(); ++i) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // The result of Find is dereferenced unchecked, so the path must name an existing node.
    engine::GameObject& Node(const std::string& path) { return *game->host->scene().Find(path); }
    AssignToSlotPanel& Panel() { return *Node("UI/AssignToSlotPanel").GetComponent<AssignToSlotPanel>(); }
    void Click(const std::string& path) {
        const engine::Vector2 at = Node(path).GetComponent<engine::RectTransform>()->ScreenCenter();
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            // Screen positions count up from the bottom and window pixels down from the top: a
            // centre at y 100 is clicked at row 860. Press and release each get a frame of their
            // own.
            qvtest::PushMouseButton(*session, type, static_cast<int>(at.x), 960 - static_cast<int>(at.y));
            Frame();
        }
    }

    engine::MemoryPreferenceStore store;
    std::unique_ptr<HeadlessGame> game;
    engine::UiPainter painter;
    std::unique_ptr<engine::desktop::DesktopSession> session;
};

TEST_F(AssignToSlotBannerWindowTest, TheBannerWaitsForTheCameraThenCancelBringsBackTheOverviewBar) {
    game = std::make_unique<HeadlessGame>(store);
    session = qvtest::OpenGameWindow(*game, painter);
    game->StartUp();
    ASSERT_TRUE(FramesUntil([this] { return !Node("UI/LoadingPanel").GetComponent<engine::Canvas>()->enabled(); }))
        << "the loading cover leaves";
    Card_Player_SO* player = AllPlayerCards_SO::Instance().PlayerCards().at(FirstSessionManager::SecondPlayerPosition);
    // The request is raised as an event, in place of the control that would send it. One frame
    // later the panel is open but not yet shown, two states that the checks keep apart.
    EventManager::SwitchToOverviewForPlacigPlayerInSlot(player);
    Frame();
    EXPECT_TRUE(Panel().IsOpen);
    EXPECT_FALSE(Panel().IsShown) << "not while the camera flies";
    ASSERT_TRUE(FramesUntil([this] { return Panel().IsShown; })) << "shown once the camera is at the overview";

    // This just arms the capture; the next frame draws the picture that lastCapture then holds.
    session->CaptureNextFrame();
    Frame();
    ASSERT_TRUE(session->lastCapture().has_value());
    const engine::desktop::FrameImage& shot = *session->lastCapture();
    const ScreenStyle& style = ScreenStyle::Instance();
    const qvtest::Box banner = qvtest::BoxOf(Node(kBanner));
    // Rows count down from the top, so the banner must begin below row 760 and end above row 940.
    EXPECT_GT(banner.y0, 960 - 200) << "along the bottom of the window";
    EXPECT_LT(banner.y1, 960 - 20) << "clear of its edge";
    const long all = static_cast<long>(banner.x1 - banner.x0) * (banner.y1 - banner.y0);
    // The navy at 94 % lets a little of the court through.
    EXPECT_GT(qvtest::CountIn(shot, banner, [&](const std::uint8_t* p) { return qvtest::Near(p, style.palette.panel, 14); }),
              all / 3);
    // The three channels add up to 765 at most, so over 600 means an average above 200 each.
    const auto bright = [](const std::uint8_t* p) { return p[0] + p[1] + p[2] > 600; };
    EXPECT_GT(qvtest::CountIn(shot, qvtest::BoxOf(Node(std::string(kBanner) + "/Info")), bright), 80) << "its line of type";
    EXPECT_GT(qvtest::CountIn(shot, qvtest::BoxOf(Node(std::string(kBanner) + "/CancelButton")),
                              [&](const std::uint8_t* p) { return qvtest::Near(p, style.palette.row, 8); }),
              all / 10);

    Click(std::string(kBanner) + "/CancelButton");
    // Nothing is waited for here: the two frames of the click must be enough to close the panel
    // and open the bar.
    EXPECT_FALSE(Panel().IsOpen);
    EXPECT_FALSE(Panel().IsOnQueue()) << "the lane is free again";
    EXPECT_TRUE(Node("UI/OverviewLowerNavigationPanel").GetComponent<OverviewLowerNavigationPanel>()->IsOpen);
}

} // namespace
