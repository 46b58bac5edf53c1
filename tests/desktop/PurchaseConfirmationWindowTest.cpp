// A real-money purchase in the game's window: the simulated app store's confirmation is drawn over
// the game, takes every press, and pressing Buy where it is drawn grants the item once.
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
#include "engine/services/SimulatedAppStore.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "store/inapp/AppStorePlatform.h"
#include "store/items/InAppPurchaseRequests.h"
#include "store/items/StoreItems_SO.h"
#include "tests/host/HeadlessGame.h"
#include "ui/shell/ScreenStyle.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Runs a whole game in a real window session and follows one purchase from the request to the
// ledger. SetUp builds the simulated store, the platform installation, the game and the session in
// that order; after that the helpers work by pushing mouse events and running frames. Ask starts a
// purchase and a click on the panel settles it. The tests judge the outcome by the panel's canvas,
// the window's pixels, the no-ads variable, the count of grants and the store's ledger.
constexpr const char* kPanel = "UI/PurchaseConfirmationPanel";
constexpr const char* kBuy = "UI/PurchaseConfirmationPanel/Card/BuyButton";
constexpr const char* kCancel = "UI/PurchaseConfirmationPanel/Card/CancelButton";
constexpr const char* kCard = "UI/PurchaseConfirmationPanel/Card";

class PurchaseConfirmationWindowTest : public qvtest::DesktopTest {
protected:
    void SetUp() override {
        qvtest::DesktopTest::SetUp();
        // A skip in the base SetUp returns from that call only, so it has to be checked here
        // before anything is built on the window.
        if (IsSkipped()) return;
        engine::SimulatedAppStore::Options options;
        // The purchase then waits on the panel until a test presses Buy or Cancel.
        options.confirmInWindow = true;
        appStore = std::make_unique<engine::SimulatedAppStore>(
            engine::AppStoreCatalogue::Load(std::string(QV_TEST_FIXTURES) + "/appstore/Catalogue.json"), store, options);
        // One object fills both roles, so the question on screen and the purchase it settles share
        // their state. The platform holds plain pointers and owns neither.
        platform.store = platform.confirmationScreen = appStore.get();
        installed = std::make_unique<AppStorePlatform::Installation>(&platform);
        game = std::make_unique<HeadlessGame>(store);
        GameHost& host = game->Create();
        // Unscaled time drives the store, so it advances whatever the game's time scale is.
        host.loop().OnInput([this] { appStore->Tick(engine::Time::unscaledDeltaTime()); });
        session = std::make_unique<engine::desktop::DesktopSession>(host.loop(), host.inputFeed());
        // The painter looks the scene up through the game at each paint, so the session must not
        // run frames once the game is gone.
        session->SetUiPainter([this](ImDrawList& drawList) { painter.Paint(game->host->scene(), drawList); });
        game->StartUp();
        for (int i = 0; i < 60; ++i) Frame();
        // Subscribed after start-up, so the count covers what the test itself buys.
        listening.Add(EventManager::OnStoreItemWithInAppBought, this, [this](StoreItem*) { ++bought; });
        noAds = StoreItems_SO::Instance().FindItem("No Ads Store Item");
        ASSERT_NE(noAds, nullptr);
        ASSERT_TRUE(GlobalVariablesHolder_SO::Instance().IsInAppInitialized().Value());
    }
    // Undone in reverse: the session was built on the game's loop and input feed, so it goes
    // before the game, and the game before the platform installed for it. This also runs after a
    // skipped SetUp, when the pointers are null and reset does nothing.
    void TearDown() override {
        listening.Clear();
        session.reset();
        game.reset();
        installed.reset();
    }

    void Frame() { qvtest::Frame(*session, *game); }
    engine::desktop::FrameImage Shot() { return qvtest::Shot(*session, *game); }
    // A missing node fails the test but yields pixel 0,0, so the run continues without following a
    // null pointer.
    SDL_Point PixelOf(const char* path) {
        engine::GameObject* node = game->host->scene().Find(path);
        EXPECT_NE(node, nullptr) << path;
        return node ? qvtest::PixelOf(*node) : SDL_Point{};
    }
    // Press and release fall in separate frames, so the game sees the button held before it is let
    // go.
    void Click(SDL_Point at) {
        qvtest::PushMouseButton(*session, SDL_MOUSEBUTTONDOWN, at.x, at.y);
        Frame();
        qvtest::PushMouseButton(*session, SDL_MOUSEBUTTONUP, at.x, at.y);
        Frame();
    }
    // The panel stays in the scene while closed and is shown by enabling its canvas, so the lookup
    // must succeed either way.
    bool Shown() { return game->host->scene().Find(kPanel)->GetComponent<engine::Canvas>()->enabled(); }
    static bool NoAdsBought() { return GlobalVariablesHolder_SO::Instance().isNoAdsBought.Value(); }
    void Ask() {
        InAppPurchaseRequests::Current().BuyProductID("quorvale.noads", noAds); // as its buy button asks
        for (int i = 0; i < 3; ++i) Frame();
    }

    // Declared first and therefore destroyed last, after the app store and the game that were
    // built on it.
    engine::MemoryPreferenceStore store;
    std::unique_ptr<engine::SimulatedAppStore> appStore;
    AppStorePlatform platform;
    std::unique_ptr<AppStorePlatform::Installation> installed;
    std::unique_ptr<HeadlessGame> game;
    engine::UiPainter painter;
    std::unique_ptr<engine::desktop::DesktopSession> session;
    engine::Subscriptions listening;
    StoreItem* noAds = nullptr;
    int bought = 0;
};

TEST_F(PurchaseConfirmationWindowTest, TheConfirmationShowsTheProductAndPriceAndBuyGrantsOnce) {
    EXPECT_FALSE(Shown());
    const engine::desktop::FrameImage before = Shot();
    Ask();
    ASSERT_TRUE(Shown());
    EXPECT_EQ(game->host->scene().Find("UI/PurchaseConfirmationPanel/Card/Product")->GetComponent<engine::Text>()->text(),
              "No Ads");
    EXPECT_EQ(game->host->scene().Find("UI/PurchaseConfirmationPanel/Card/Price")->GetComponent<engine::Text>()->text(),
              "9.99 USD");

    const engine::desktop::FrameImage image = Shot();
    ASSERT_EQ(image.width, 540);
    for (const SDL_Point at : {SDL_Point{40, 200}, SDL_Point{270, 800}}) {
        const std::uint8_t* was = before.Pixel(at.x, at.y);
        const std::uint8_t* now = image.Pixel(at.x, at.y);
        // The sum of the channels must fall by more than 30 percent: a pixel of 300 before has to
        // come out below 210.
        EXPECT_LT(now[0] + now[1] + now[2], (was[0] + was[1] + was[2]) * 0.7) << "the game is dimmed behind: " << at.x << "," << at.y;
    }
    const SDL_Point buy = PixelOf(kBuy), cancel = PixelOf(kCancel);
    EXPECT_GT(buy.x, cancel.x);
    EXPECT_GT(buy.y, 480) << "the buttons sit in the card's lower half";
    const engine::Color face = ScreenStyle::Instance().palette.button;
    // Sampled 60 pixels left of the centre, to hit the button's face and not its caption.
    const std::uint8_t* p = image.Pixel(buy.x - 60, buy.y);
    EXPECT_NEAR(p[0], face.r * 255, 40);
    EXPECT_NEAR(p[1], face.g * 255, 40);
    EXPECT_NEAR(p[2], face.b * 255, 40);

    for (int i = 0; i < 30; ++i) Frame();
    Click({270, 60}); // on the dim above the card: taken, nothing happens
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(NoAdsBought());

    Click(buy);
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(NoAdsBought());
    EXPECT_EQ(bought, 1);
    // Each test starts with an empty store, so its single purchase gets this first id.
    EXPECT_TRUE(appStore->Ledger().IsDurably("T0000000001", engine::PurchaseState::Finished));
    // More frames give a repeated grant time to show up in the count.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(bought, 1);
}

// Asked from the store, the card is drawn over the page's busy rows of prices and art: none of it
// shows through the card.
TEST_F(PurchaseConfirmationWindowTest, TheCardHidesTheStorePageBehindIt) {
    for (int i = 0; i < 120; ++i) Frame(); // past the loading cover
    Click(PixelOf("UI/UpperNavigationPanel/Bar/StoreButton"));
    for (int i = 0; i < 30; ++i) Frame();
    ASSERT_TRUE(game->host->scene().Find("UI/StorePanel")->GetComponent<engine::Canvas>()->enabled());
    Ask();
    for (int i = 0; i < 60; ++i) Frame(); // well past its opening
    ASSERT_TRUE(Shown());
    const engine::desktop::FrameImage image = Shot();
    image.WritePng("purchase-confirmation-over-store.png");
    EXPECT_GT(qvtest::BareGroundShareOf(image, *game->host->scene().Find(kCard), ScreenStyle::Instance().palette.popupCard),
              0.98);
}

TEST_F(PurchaseConfirmationWindowTest, CancelGrantsNothing) {
    Ask();
    for (int i = 0; i < 30; ++i) Frame();
    Click(PixelOf(kCancel));
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(NoAdsBought());
    EXPECT_EQ(bought, 0);
    // A cancelled purchase keeps its ledger entry, marked as cancelled, so the lookup finds a
    // record.
    EXPECT_EQ(appStore->Ledger().Find("T0000000001")->state, engine::PurchaseState::Cancelled);
}

} // namespace
