// Privacy consent in the game's window: a first start where the consent law applies shows the consent
// panel over the standing game; ticking the confirmation and pressing continue, where they are drawn,
// approves, and the record reaches a local consent endpoint. A refused post is sent at the next start.
#include "DesktopTestSupport.h"
#include "GameWindow.h"
#include "NodeBox.h"
#include "WindowClicks.h"

#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/EventManager.h"
#include "engine/core/Scene.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/Time.h"
#include "engine/desktop/DesktopSession.h"
#include "engine/desktop/UiPainter.h"
#include "engine/services/ConsentRecordSender.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "services/ConsentPanels.h"
#include "services/ServicesPlatform.h"
#include "tests/host/HeadlessGame.h"
#include "tests/support/FakeConsentServer.h"
#include "ui/shell/ScreenStyle.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace {

// Plays privacy consent from the question to the stored result, with a fixture that installs its
// own platform and points its record sender at a local fake server. An approval passes from the
// panel to the global consent state, then through the sender to the endpoint, and its success
// comes back as the record-written flag. The first test works through the window with real clicks;
// the second has no session and calls the panel directly. The preference store belongs to the
// fixture, so a second game made over it starts from what the first one left.
constexpr const char* kPanel = "UI/ConsentPanel";
constexpr const char* kConfirm = "UI/ConsentPanel/Card/ConfirmToggle";
constexpr const char* kContinue = "UI/ConsentPanel/Card/ContinueButton";

class ConsentPanelWindowTest : public qvtest::DesktopTest {
protected:
    void SetUp() override {
        qvtest::DesktopTest::SetUp();
        // The platform gets a raw pointer while the fixture keeps ownership, so this must be set
        // again whenever the sender is replaced. All of this happens before a test makes its game.
        platform.consentRecords = sender.get();
        platform.privacyLawApplies = true;
        // Each notice is kept as a (consent, eu) pair, so the tests can check how many came as
        // well as what they said.
        listening.Add(EventManager::OnGDPRCheckFinished, this,
                      [this](bool consent, bool eu) { finished.emplace_back(consent, eu); });
    }
    void TearDown() override {
        // Listening ends first, so nothing sent while the session and game go down reaches this
        // fixture.
        listening.Clear();
        session.reset();
        game.reset();
        // The time scale is static and the open panel holds it near zero; a test that stops early
        // would otherwise pass a standing clock on to the next.
        engine::Time::SetTimeScale(1);
    }

    ConsentPanel* Panel() { return game->host->scene().Find(kPanel)->GetComponent<ConsentPanel>(); }
    void Frame() {
        // Without a window there are no events to poll, and the game runs its frame alone.
        if (session) session->PollEvents();
        game->Frame();
    }
    bool FramesUntil(const std::function<bool()>& done, int limit = 900) {
        for (int i = 0; i < limit && !done(); ++i) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1)); // the post runs off the frame thread
        }
        return done();
    }
    SDL_Point PixelOf(const char* path) {
        const engine::Vector2 at =
            game->host->scene().Find(path)->GetComponent<engine::RectTransform>()->ScreenCenter();
        // Flips y from bottom-up screen units to top-down window rows, in a window 960 high.
        return {static_cast<int>(at.x), 960 - static_cast<int>(at.y)};
    }
    engine::desktop::FrameImage Shot() {
        session->CaptureNextFrame();
        Frame();
        // Returned by value, so a later capture leaves it unchanged; if no picture was taken the
        // image is empty.
        return session->lastCapture().value_or(engine::desktop::FrameImage{});
    }
    // The share of a node's pixels in a colour.
    double ShareIn(const engine::desktop::FrameImage& image, const char* path, engine::Color colour) {
        const qvtest::Box box = qvtest::BoxOf(*game->host->scene().Find(path));
        const long all = static_cast<long>(box.x1 - box.x0) * (box.y1 - box.y0);
        return static_cast<double>(qvtest::CountIn(image, box, [&](const std::uint8_t* p) { return qvtest::Near(p, colour, 8); })) / all;
    }
    void Click(const char* path) {
        const SDL_Point at = PixelOf(path);
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            qvtest::PushMouseButton(*session, type, at.x, at.y);
            Frame();
        }
    }

    // Must stay above the sender: members are initialised in declaration order, and NewSender
    // reads this server's address. Destruction runs in reverse, so the server also outlives the
    // sender.
    qvtest::FakeConsentServer endpoint;
    std::unique_ptr<engine::ConsentRecordSender> sender = NewSender();
    std::unique_ptr<engine::ConsentRecordSender> NewSender() {
        return std::make_unique<engine::ConsentRecordSender>(endpoint.Url(), "k3Y0000000000000000000000000000z");
    }
    ServicesPlatform platform;
    // Holds the platform's address, and being declared after it is destroyed before it.
    ServicesPlatform::Installation installed{&platform};
    engine::MemoryPreferenceStore store;
    std::unique_ptr<HeadlessGame> game;
    engine::UiPainter painter;
    std::unique_ptr<engine::desktop::DesktopSession> session;
    engine::Subscriptions listening;
    std::vector<std::pair<bool, bool>> finished;
};

TEST_F(ConsentPanelWindowTest, AFirstStartInTheRegionAsksAndApprovingPostsTheRecordThenGoesOn) {
    game = std::make_unique<HeadlessGame>(store);
    session = qvtest::OpenGameWindow(*game, painter);
    ASSERT_TRUE(FramesUntil([this] { return Panel()->IsOpen; }));
    // Thirty more frames run before the clock is read, and the check allows a tiny remainder
    // instead of an exact zero. They also give a premature notice time to show up.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_LT(engine::Time::timeScale(), 0.001f) << "the game stands still behind the panel";
    EXPECT_TRUE(finished.empty()) << "nothing goes on before the answer";

    session->CaptureNextFrame();
    Frame();
    ASSERT_TRUE(session->lastCapture().has_value());
    const engine::desktop::FrameImage& image = *session->lastCapture();
    // The card sits in the middle of the window with the continue button at its bottom.
    const SDL_Point proceed = PixelOf(kContinue);
    EXPECT_NEAR(proceed.x, 270, 2);
    EXPECT_GT(proceed.y, 600);
    EXPECT_LT(proceed.y, 900);
    // Taken 100 pixels left of the button's centre and compared with a corner pixel outside the
    // card. The margin is on the sum of three channels: a dimmed sum of 90 asks for more than 150.
    const std::uint8_t* face = image.Pixel(proceed.x - 100, proceed.y);
    const std::uint8_t* dim = image.Pixel(10, 10);
    EXPECT_GT(face[0] + face[1] + face[2], dim[0] + dim[1] + dim[2] + 60) << "the button face over the dimmed court";

    // Until the confirmation is ticked, continue is drawn greyed out; then in the primary colour.
    const ScreenStyle::Palette& palette = ScreenStyle::Instance().palette;
    EXPECT_GT(ShareIn(image, kContinue, palette.disabled), 0.5);
    EXPECT_LT(ShareIn(image, kContinue, palette.button), 0.01);

    // The click runs two frames, so a button that wrongly reacted would have closed the panel
    // before the next check.
    Click(kContinue);
    EXPECT_TRUE(Panel()->IsOpen) << "continue waits for the confirmation";
    Click(kConfirm);
    ASSERT_TRUE(game->host->scene().Find(kConfirm)->GetComponent<engine::Toggle>()->isOn());
    const engine::desktop::FrameImage ready = Shot();
    EXPECT_GT(ShareIn(ready, kContinue, palette.button), 0.5);
    EXPECT_LT(ShareIn(ready, kContinue, palette.disabled), 0.01);
    Click(kContinue);
    EXPECT_FALSE(Panel()->IsOpen);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    // Comparing the whole list also proves that the notice came once, and that the earlier click
    // on the greyed button sent none.
    EXPECT_EQ(finished, (std::vector<std::pair<bool, bool>>{{true, true}})) << "the tutorial's start notice";
    EXPECT_EQ(GlobalVariablesHolder_SO::Instance().ConsentState, ConsentState::Approved);
    // Two waits are needed: the body reaches the server first, and the written flag follows once
    // the answer is back in the game.
    ASSERT_TRUE(FramesUntil([this] { return !endpoint.Bodies().empty(); }));
    EXPECT_EQ(nlohmann::json::parse(endpoint.Bodies()[0])["preferences"]["isApproved"], true);
    EXPECT_TRUE(FramesUntil([] { return GlobalVariablesHolder_SO::Instance().IsConsentRecordWritten == 1; }));
}

TEST_F(ConsentPanelWindowTest, ARefusedPostIsSentAgainAtTheNextStartWithoutAsking) {
    // Set before the game exists, so the very first post is refused.
    endpoint.AnswerWith(500);
    game = std::make_unique<HeadlessGame>(store);
    game->Create();
    ASSERT_TRUE(FramesUntil([this] { return Panel()->IsOpen; }));
    game->host->scene().Find(kConfirm)->GetComponent<engine::Toggle>()->SetIsOn(true);
    Panel()->OnClickContinue();
    ASSERT_TRUE(FramesUntil([this] { return !endpoint.Bodies().empty(); }));
    // The body has arrived, but its refusal may still be on the way. Without these frames the flag
    // could read 0 merely because no answer had come yet.
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(GlobalVariablesHolder_SO::Instance().IsConsentRecordWritten, 0);
    game->host->Quit();

    endpoint.AnswerWith(200);
    // The old game goes before its sender is replaced, since the platform still points at that
    // sender.
    game.reset();
    sender = NewSender(); // a new run of the game, with a sender of its own
    // Replacing the sender left the platform with a dangling pointer, so it is renewed before the
    // next game is created.
    platform.consentRecords = sender.get();
    game = std::make_unique<HeadlessGame>(store);
    game->Create();
    // The server keeps the refused body, so one resend makes two. Nothing ticks or presses the
    // panel in this run, so the second post comes from the stored approval.
    ASSERT_TRUE(FramesUntil([this] { return endpoint.Bodies().size() == 2; }));
    EXPECT_TRUE(FramesUntil([] { return GlobalVariablesHolder_SO::Instance().IsConsentRecordWritten == 1; }));
    EXPECT_FALSE(Panel()->IsOpen);
    // Not open could still mean waiting for its turn, so the queue is checked as well.
    EXPECT_FALSE(Panel()->IsOnQueue());
}

} // namespace
