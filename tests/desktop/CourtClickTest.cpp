// Clicking in the game's window is tapping the court: the clicks go from the window's events through
// the pointer feed to the active player, who shoots.
#include "DesktopTestSupport.h"

#include "host/GameHost.h"
#include "host/GameManager.h"
#include "core/data/CurrencyManager_SO.h"
#include "core/events/EventManager.h"
#include "engine/desktop/DesktopSession.h"
#include "engine/desktop/UiPainter.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "tests/host/HeadlessGame.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A fresh game in its window, stepped by fixed frames: each frame takes the window's events first,
// as the desktop game does.
struct WindowedGame {
    engine::MemoryPreferenceStore store;
    HeadlessGame game{store};
    engine::UiPainter painter;
    std::unique_ptr<engine::desktop::DesktopSession> session; // goes before the game it draws

    WindowedGame() {
        GameHost& host = game.Create();
        session = std::make_unique<engine::desktop::DesktopSession>(host.loop(), host.inputFeed());
        session->SetUiPainter([this](ImDrawList& drawList) { painter.Paint(game.host->scene(), drawList); });
    }
    ~WindowedGame() { session.reset(); }

    void Frame() {
        session->PollEvents();
        game.Frame();
    }

    // A left-button press or release at a point of the window (pixels from its top left).
    void Button(Uint32 type, int x, int y) const {
        SDL_Event event{};
        event.type = type;
        event.button.windowID = SDL_GetWindowID(session->window().handle());
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
};

struct Throws {
    int baskets = 0, misses = 0;
    double cash = 0;
    int balls() const { return baskets + misses; }
};

constexpr int kFramesPerSecond = 60;
constexpr int kClickEvery = 15;   // frames: four clicks a second
constexpr int kButtonDown = 3;    // frames the button stays down: a quick click
constexpr int kClickingSeconds = 8;
// A point of the floor in front of the hoop, clear of the HUD.
constexpr int kClickX = 270, kClickY = 650;

// A fresh game through its loading, then some seconds with or without steady clicks on the court,
// and a little more for the last balls to land.
Throws Play(bool clicking) {
    WindowedGame windowed;
    Throws throws;
    int startUpFrames = 0;
    while (!windowed.game.manager().isGameInitialized && startUpFrames < 60 * kFramesPerSecond) {
        windowed.Frame();
        ++startUpFrames;
    }
    EXPECT_TRUE(windowed.game.manager().isGameInitialized) << "the game never started";
    for (int i = 0; i < 2 * kFramesPerSecond; ++i) windowed.Frame(); // the loading cover leaves

    EventManager::OnBasket.Subscribe(&throws, [&throws](int) { ++throws.baskets; });
    EventManager::OnMissedBasket.Subscribe(&throws, [&throws](int) { ++throws.misses; });
    const double cashBefore = CurrencyManager_SO::Instance().TotalCashAmount();
    for (int frame = 0; frame < (kClickingSeconds + 3) * kFramesPerSecond; ++frame) {
        if (clicking && frame < kClickingSeconds * kFramesPerSecond) {
            if (frame % kClickEvery == 0) windowed.Button(SDL_MOUSEBUTTONDOWN, kClickX, kClickY);
            if (frame % kClickEvery == kButtonDown) windowed.Button(SDL_MOUSEBUTTONUP, kClickX, kClickY);
        }
        windowed.Frame();
    }
    EventManager::OnBasket.Unsubscribe(&throws);
    EventManager::OnMissedBasket.Unsubscribe(&throws);
    throws.cash = CurrencyManager_SO::Instance().TotalCashAmount() - cashBefore;
    return throws;
}

class CourtClickTest : public qvtest::DesktopTest {};

TEST_F(CourtClickTest, ClickingOnTheCourtMakesTheActivePlayerShoot) {
    const Throws clicked = Play(true);
    EXPECT_GE(clicked.balls(), 3) << "baskets " << clicked.baskets << ", misses " << clicked.misses;
    EXPECT_GT(clicked.baskets, 0);
    EXPECT_GT(clicked.cash, 0);

    // Left alone, the player the user controls does not shoot.
    const Throws idle = Play(false);
    EXPECT_EQ(idle.balls(), 0);
    EXPECT_GT(clicked.balls(), idle.balls());
    EXPECT_GT(clicked.cash, idle.cash);
}

} // namespace
