// A rewarded ad in the game's window: the offline popup's double claim, clicked where it is drawn,
// shows the simulated network's full-screen ad over the court; the game stands still under it and
// pays on close, once, only for an ad watched to its end.
#include "DesktopTestSupport.h"
#include "NodeBox.h"
#include "WindowClicks.h"

#include "core/bootstrap/ReferenceManager.h"
#include "core/data/CurrencyManager_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/EventManager.h"
#include "engine/core/Scene.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/Time.h"
#include "engine/desktop/DesktopSession.h"
#include "engine/desktop/UiPainter.h"
#include "engine/services/SimulatedAdNetwork.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "services/ServicesPlatform.h"
#include "tests/host/HeadlessGame.h"
#include "ui/shell/OfflineEarningsPanel.h"
#include "ui/shell/ScreenStyle.h"
#include "ui/shell/UIManager.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Plays a returning player's visit in a real window and follows a rewarded ad from the popup's
// button to the payment. Start runs a first game to its quit, then a second one on the same store
// with the clocks moved on, and waits for the offline popup. From there the tests push mouse
// events, run frames and compare cash, the count of ads started, the time scale and pixels. The ad
// network moves on through the tick that Hook adds to each game's loop.
constexpr const char* kDoubleClaim = "UI/OfflineEarningsPanel/Card/DoubleClaimButton";
constexpr const char* kAdClose = "UI/FullScreenAdPanel/CloseButton";

// A player who came back after two hours, in the window, with the simulated ad network installed.
class RewardedAdWindowTest : public qvtest::DesktopTest {
protected:
    // Has to come first in a test, since the game, the session and the popup are null until it has
    // run. It takes the network's options because the tests differ in whether an ad can be filled.
    void Start(engine::SimulatedAdNetwork::Options options) {
        network = std::make_unique<engine::SimulatedAdNetwork>(options);
        // The same network object supplies the ads and their screen; the platform only points to
        // it.
        platform.ads = platform.adScreen = network.get();
        platform.privacyLawApplies = false;
        installed = std::make_unique<ServicesPlatform::Installation>(&platform);
        // Kept outside the block because the first game's clock is destroyed with it.
        double monotonicAtQuit = 0;
        engine::DateTime wallAtQuit;
        {
            // This game is gone at the closing brace, before the second is created. What passes
            // between them is the store's contents and the two times.
            HeadlessGame first(store);
            Hook(first.Create());
            first.StartUp();
            for (int i = 0; i < 30; ++i) first.Frame();
            first.host->Quit();
            // Read after Quit, so the absence is counted from the moment the game was left.
            monotonicAtQuit = first.clock.Seconds();
            wallAtQuit = first.clock.UtcNow();
        }
        game = std::make_unique<HeadlessGame>(store);
        // Both clocks move by the same 7200 seconds, so they agree on the absence: a quit at 10
        // seconds gives a start at 7210. They are set before Create, so start-up already sees the
        // later time.
        game->clock.SetMonotonicSeconds(monotonicAtQuit + 7200);
        game->clock.SetUtcNow(wallAtQuit + engine::TimeSpan::FromSeconds(7200));
        GameHost& host = game->Create();
        Hook(host);
        session = std::make_unique<engine::desktop::DesktopSession>(host.loop(), host.inputFeed());
        // Gives disabled controls the palette's grey, which the test without fill looks for in the
        // pixels.
        painter.SetDisabledLook({ScreenStyle::Instance().palette.disabled});
        session->SetUiPainter([this](ImDrawList& drawList) { painter.Paint(game->host->scene(), drawList); });
        game->StartUp();
        popup = References(*game).UiManager().offlineEarningsPanel;
        // Stops as soon as the popup opens and gives up after 600 frames, which the assertion then
        // reports.
        for (int i = 0; i < 600 && !popup->IsOpen; ++i) Frame();
        ASSERT_TRUE(popup->IsOpen);
        for (int i = 0; i < 60; ++i) Frame(); // past the opening
        // The free rewards of a new player are used up: the next one is an ad.
        auto& globals = GlobalVariablesHolder_SO::Instance();
        globals.FreeRewardedCount().SetValue(2);
        // Subscribed last, so ads are counted from the test's own first press.
        listening.Add(EventManager::OnRewardedVideoStarted, this, [this] { ++adsStarted; });
    }
    void TearDown() override {
        listening.Clear();
        session.reset();
        game.reset();
        installed.reset();
        // The time scale is shared by the whole process. A test that stops while an ad is up would
        // otherwise leave it at 0 for the next one.
        engine::Time::SetTimeScale(1);
    }

    // The ad sets the time scale to 0, so the network must tick on unscaled time; on scaled time
    // the ad would never reach its end. Each game has its own loop and needs its own hook.
    void Hook(GameHost& host) {
        host.loop().OnInput([this] { network->Tick(engine::Time::unscaledDeltaTime()); });
    }
    static ReferenceManager& References(HeadlessGame& g) {
        return *g.host->scene().FindWithTag("Manager")->GetComponent<ReferenceManager>();
    }
    void Frame() {
        // Polled before the game's frame, so events pushed beforehand are seen in that same frame.
        session->PollEvents();
        game->Frame();
    }
    engine::desktop::FrameImage Shot() {
        session->PollEvents();
        // The capture is requested before the frame runs, so the picture is of that very frame.
        session->CaptureNextFrame();
        game->Frame();
        EXPECT_TRUE(session->lastCapture().has_value());
        return session->lastCapture().value_or(engine::desktop::FrameImage{});
    }
    // Where a control is drawn, in window pixels from the top left.
    SDL_Point PixelOf(const char* path) {
        engine::GameObject* node = game->host->scene().Find(path);
        EXPECT_NE(node, nullptr) << path;
        if (!node) return {};
        const engine::Vector2 at = node->GetComponent<engine::RectTransform>()->ScreenCenter();
        // UI coordinates count up from the bottom and window pixels down from the top of 960: a
        // centre at height 900 is pixel row 60.
        return {static_cast<int>(at.x), 960 - static_cast<int>(at.y)};
    }
    // Only queues the event; nothing reacts until the next Frame.
    void Push(Uint32 type, SDL_Point at) { qvtest::PushMouseButton(*session, type, at.x, at.y); }
    void Click(const char* path) {
        const SDL_Point at = PixelOf(path);
        Push(SDL_MOUSEBUTTONDOWN, at);
        Frame();
        Push(SDL_MOUSEBUTTONUP, at);
        Frame();
    }
    bool AdOnScreen() {
        auto* canvas = game->host->scene().Find("UI/FullScreenAdPanel")->GetComponent<engine::Canvas>();
        return canvas->enabled();
    }
    static double Cash() { return CurrencyManager_SO::Instance().TotalCashAmount(); }

    engine::MemoryPreferenceStore store;
    std::unique_ptr<engine::SimulatedAdNetwork> network;
    ServicesPlatform platform;
    std::unique_ptr<ServicesPlatform::Installation> installed;
    std::unique_ptr<HeadlessGame> game;
    engine::UiPainter painter;
    std::unique_ptr<engine::desktop::DesktopSession> session;
    OfflineEarningsPanel* popup = nullptr;
    engine::Subscriptions listening;
    int adsStarted = 0;
};

TEST_F(RewardedAdWindowTest, TheAdCoversTheCourtHoldsTheGameAndPaysOnceOnCloseAfterItsEnd) {
    Start({});
    ASSERT_TRUE(game->host->scene().Find(kDoubleClaim)->GetComponent<engine::Button>()->interactable)
        << "an ad is loaded";
    // Read before the claim, because the popup is closed by the time the payment is checked.
    const double offered = popup->totalEarnings;
    const double before = Cash();

    // A double click: two presses before the game sees a frame.
    const SDL_Point claim = PixelOf(kDoubleClaim);
    for (int i = 0; i < 2; ++i) {
        Push(SDL_MOUSEBUTTONDOWN, claim);
        Push(SDL_MOUSEBUTTONUP, claim);
    }
    Frame();
    Frame();
    ASSERT_TRUE(network->Showing());
    ASSERT_TRUE(AdOnScreen());
    // Had the second press been honoured too, the count would be 2.
    EXPECT_EQ(adsStarted, 1);
    EXPECT_EQ(engine::Time::timeScale(), 0);

    const double gameTime = engine::Time::time();
    for (int i = 0; i < 60; ++i) Frame();
    // Exact equality holds because a time scale of 0 adds nothing to game time, however many
    // frames run.
    EXPECT_EQ(engine::Time::time(), gameTime) << "game time stands still under the ad";
    Click(kDoubleClaim); // under the ad: the ad takes the press
    EXPECT_EQ(adsStarted, 1);

    const engine::desktop::FrameImage image = Shot();
    ASSERT_EQ(image.width, 540);
    // The ad's dark screen fills the window, court and popup alike; its close control stands out.
    for (const SDL_Point at : {SDL_Point{40, 480}, SDL_Point{270, 900}, claim}) {
        const std::uint8_t* p = image.Pixel(at.x, at.y);
        // A sum below 60 means under 20 of 255 per channel on average. The claim point proves that
        // the ad also covers the popup's button.
        EXPECT_LT(p[0] + p[1] + p[2], 60) << at.x << "," << at.y;
    }
    const SDL_Point close = PixelOf(kAdClose);
    EXPECT_GT(close.x, 400);
    EXPECT_LT(close.y, 120);
    // Forty pixels left of the centre, on the control's face; its sum above 90 sets it apart from
    // the ad's ground below 60.
    const std::uint8_t* face = image.Pixel(close.x - 40, close.y);
    EXPECT_GT(face[0] + face[1] + face[2], 90) << "the close control is drawn at the top right";

    while (network->Progress() < 1) Frame();
    EXPECT_DOUBLE_EQ(Cash(), before) << "nothing before the close";
    Click(kAdClose);
    EXPECT_FALSE(AdOnScreen());
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(popup->IsOpen);
    // With 100 before and an offer of 50 the result is 200; paying the plain claim on top would
    // give 250.
    EXPECT_NEAR(Cash(), before + 2 * offered, 1e-6) << "paid twice the offer, once";
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(adsStarted, 1);
}

TEST_F(RewardedAdWindowTest, AnAdClosedBeforeItsEndPaysNothing) {
    Start({});
    const double before = Cash();
    Click(kDoubleClaim);
    ASSERT_TRUE(AdOnScreen());
    // These sixty frames must stay short of the ad's length, or the close would count as watched
    // and pay.
    for (int i = 0; i < 60; ++i) Frame();
    Click(kAdClose);
    EXPECT_FALSE(AdOnScreen());
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(popup->IsOpen) << "the free claim is still there";
    EXPECT_DOUBLE_EQ(Cash(), before);
}

TEST_F(RewardedAdWindowTest, WithNoFillTheDoubleClaimCannotBePressedAndNoAdShows) {
    engine::SimulatedAdNetwork::Options noFill;
    // No request is filled, so no ad is ever ready for the button.
    noFill.fillRate = 0;
    Start(noFill);
    EXPECT_FALSE(game->host->scene().Find(kDoubleClaim)->GetComponent<engine::Button>()->interactable);
    const engine::desktop::FrameImage image = Shot();
    const qvtest::Box claim = qvtest::BoxOf(*game->host->scene().Find(kDoubleClaim));
    const long all = static_cast<long>(claim.x1 - claim.x0) * (claim.y1 - claim.y0);
    // More than half the button's area must be the disabled grey, which leaves room for the
    // caption: a button of 200 by 50 needs over 5000 such pixels.
    EXPECT_GT(qvtest::CountIn(image, claim,
                              [](const std::uint8_t* p) { return qvtest::Near(p, ScreenStyle::Instance().palette.disabled, 8); }),
              all / 2)
        << "drawn greyed out";
    const double before = Cash();
    // Pressed all the same, to show that the disabled state really stops the click and is not just
    // a look.
    Click(kDoubleClaim);
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_FALSE(network->Showing());
    EXPECT_FALSE(AdOnScreen());
    EXPECT_EQ(adsStarted, 0);
    EXPECT_TRUE(popup->IsOpen);
    EXPECT_DOUBLE_EQ(Cash(), before);
}

} // namespace
