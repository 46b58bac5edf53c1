// The store in the game's window, played with the mouse at the pixels where its controls are drawn:
// the top bar's store button, a pack bought with gold from its detail popup and opened (swipe, the
// cards tapped through, the summary claimed), a purchase short of gold, and the last daily free
// pack bought, after which its card and its popup count down to the restock. Each screen is kept as
// a PNG beside the test.
#include "DesktopTestSupport.h"
#include "GameWindow.h"
#include "NodeBox.h"
#include "WindowClicks.h"

#include "core/data/AllBoosterCards_SO.h"
#include "core/data/AllPlayerCards_SO.h"
#include "core/data/Card_Booster_SO.h"
#include "core/data/Card_GoldCurrency_SO.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/CurrencyManager_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/data/ShippedContent.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/EventManager.h"
#include "core/save/SaveManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/desktop/DesktopSession.h"
#include "engine/desktop/InlineSpriteSheet.h"
#include "engine/desktop/UiPainter.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "store/opening/CardPackOpeningPanel.h"
#include "store/page/InsufficientFundsPopup.h"
#include "store/page/StoreItemDetailPanel.h"
#include "store/page/StorePanel.h"
#include "tests/host/HeadlessGame.h"
#include "ui/shell/ScreenStyle.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using engine::desktop::FrameImage;

constexpr const char* kStoreButton = "UI/UpperNavigationPanel/Bar/StoreButton";
// A prefix: the tests append the section and item names to it, through std::string because two C
// strings cannot be added.
constexpr const char* kPage = "UI/StorePanel/Content/ScrollView/Content";
constexpr const char* kBuyWithGold = "UI/StoreItemDetailPanel/Card/PackPanel/BuyButtons/BuyWithGold";

class StoreWindowTest : public qvtest::DesktopTest {
protected:
    // Called by each test rather than from SetUp, since the starting gold differs. The order
    // matters: the save must exist before the game reads it, the session needs the game's loop and
    // input feed, and the painter needs the session's render textures.
    void Start(double gold) {
        // The save a returning player would have: only the gold is set.
        store.SetString(SaveManager::CurrencyDataKey, nlohmann::json{{"1", 0.0}, {"2", gold}}.dump());
        // Flushed so that the starting gold counts as saved: SavedGold reads only flushed values.
        store.Flush();
        game = std::make_unique<HeadlessGame>(store);
        GameHost& host = game->Create();
        session = std::make_unique<engine::desktop::DesktopSession>(host.loop(), host.inputFeed());
        // Drawn as the game's window draws: its icons in the texts and its card pictures.
        painter = std::make_unique<engine::UiPainter>();
        painter->SetDisabledLook({ScreenStyle::Instance().palette.disabled});
        painter->SetInlineSprites(std::make_shared<const engine::desktop::InlineSpriteSheet>(
            engine::desktop::InlineSpriteSheet::Load(ShippedContent::AssetsRoot() / "sprites" / "InlineIcons.json")));
        painter->SetSpriteFolder(ShippedContent::AssetsRoot() / "sprites" / "cards",
                                 GameContstansHolder_SO::Instance().UiGrayScaleMaterial());
        painter->SetRenderTextures(&session->renderTextures());
        // Runs on each drawn frame and reads both painter and game through the fixture, so no
        // frame may be drawn once either is gone.
        session->SetUiPainter([this](ImDrawList& drawList) { painter->Paint(game->host->scene(), drawList); });
        game->StartUp();
        Frames(180); // past the loading cover
        // Each opening replaces the list, so it holds the latest loot only, and it stays empty
        // until a pack is opened.
        listening.Add(EventManager::OnPackOpeningLootDecided, this, [this](std::vector<Card_Base_SO*> loot) { decided = loot; });
    }
    // Goes from the borrowers to the owner: the session was built on the loop and feed of the
    // game's host, so the game goes last. Resetting an empty pointer does nothing, so this also
    // works after a skipped test or one that has already taken the game down.
    void TearDown() override {
        listening.Clear();
        painter.reset(); // its textures go with the window's context
        session.reset();
        game.reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) qvtest::Frame(*session, *game);
    }
    FrameImage Shot(const char* file) {
        FrameImage image = qvtest::Shot(*session, *game);
        // The result of the write is not checked: the pictures are for looking at, and the tests
        // judge the image in memory.
        image.WritePng(file);
        return image;
    }
    engine::GameObject* Node(const std::string& path) { return game->host->scene().Find(path); }
    template <typename T>
    T* Component(const std::string& path) {
        // A missing node and a missing component both give null, so Shown answers false for
        // either.
        engine::GameObject* node = Node(path);
        return node ? node->GetComponent<T>() : nullptr;
    }
    // Presses and releases the mouse at the middle of the control as the window draws it.
    void Click(const std::string& path) {
        engine::GameObject* node = Node(path);
        // A failed assert here leaves Click only; the calling test goes on with its next line.
        ASSERT_NE(node, nullptr) << path;
        // Taken once, so the release lands on the pressed pixel even if the control moves in
        // between.
        const SDL_Point at = qvtest::PixelOf(*node);
        qvtest::PushMouseButton(*session, SDL_MOUSEBUTTONDOWN, at.x, at.y);
        // A frame between press and release lets the game see the button held; the frames after
        // the release give it time to react.
        Frames(1);
        qvtest::PushMouseButton(*session, SDL_MOUSEBUTTONUP, at.x, at.y);
        Frames(20);
    }
    static double Gold() { return CurrencyManager_SO::Instance().TotalGoldAmount(); }
    double SavedGold() const {
        // A save without a gold entry reads as -1, which cannot be mistaken for an empty purse.
        return nlohmann::json::parse(store.GetFlushedString(SaveManager::CurrencyDataKey, "{}")).value("2", -1.0);
    }
    // Counts copies, not different cards: three copies of one card add 3.
    static int OwnedCards() {
        int n = 0;
        for (const Card_Player_SO* card : AllPlayerCards_SO::Instance().PlayerCards()) n += card->CardCount().Value();
        for (const Card_Booster_SO* card : AllBoosterCards_SO::Instance().BoosterCards()) n += card->CardCount().Value();
        return n;
    }
    // Goes by the canvas being enabled; whether the node or its parents are active is not looked
    // at.
    bool Shown(const std::string& path) {
        const auto* canvas = Component<engine::Canvas>(path);
        return canvas && canvas->enabled();
    }

    // Declared first and so destroyed last, after the game built on it. It also outlives a game
    // that is reset, which lets a second one start from the same save.
    engine::MemoryPreferenceStore store;
    std::unique_ptr<HeadlessGame> game;
    std::unique_ptr<engine::UiPainter> painter;
    std::unique_ptr<engine::desktop::DesktopSession> session;
    engine::Subscriptions listening;
    // Borrowed pointers to the game's card objects; the fixture does not own them.
    std::vector<Card_Base_SO*> decided;
};

TEST_F(StoreWindowTest, APackBoughtWithGoldIsOpenedAndTheSaveHoldsWhatTheSummaryShowedOnce) {
    Start(500);
    const auto& p = ScreenStyle::Instance().palette;
    Click(kStoreButton);
    ASSERT_TRUE(Shown("UI/StorePanel"));
    const FrameImage page = Shot("store-page.png");
    ASSERT_EQ(page.width, 540);
    // The packs tab is lit and the common pack's gold price is drawn on its orange button.
    EXPECT_GT(qvtest::ShareOf(page, qvtest::BoxOf(*Node("UI/StorePanel/Content/Tabs/Packs Toggle")), p.button), 0.6);
    EXPECT_GT(qvtest::ShareOf(page, qvtest::BoxOf(*Node(std::string(kPage) + "/PremiumPacks/CommonPackStoreItem/Price")), p.button), 0.5);

    Click(std::string(kPage) + "/PremiumPacks/CommonPackStoreItem");
    Frames(30);
    ASSERT_TRUE(Shown("UI/StoreItemDetailPanel"));
    const FrameImage detail = Shot("store-item-detail.png");
    // The same button takes the palette's disabled colour when the gold is short, so its fill
    // tells whether the pack can be paid for.
    EXPECT_GT(qvtest::ShareOf(detail, qvtest::BoxOf(*Node(kBuyWithGold)), p.button), 0.5) << "60 gold is affordable";

    // Counted before the purchase, because the copies are granted when the pack is bought and not
    // when the summary is claimed.
    const int cardsBefore = OwnedCards();
    Click(kBuyWithGold);
    // The loot is already decided within the frames that Click runs, before the pack is swiped
    // open.
    ASSERT_FALSE(decided.empty());
    int copies = 0;
    double goldWon = 0;
    for (Card_Base_SO* card : decided) {
        if (card->type() == CardType::PlayerCard || card->type() == CardType::ConsumableCard) copies += card->NewCardCountAtLastOpen();
        // One entry can stand for several copies: a card worth 50 gold with a count of 2 adds 100.
        if (const auto* g = dynamic_cast<const Card_GoldCurrency_SO*>(card)) goldWon += g->GoldAmount() * card->NewCardCountAtLastOpen();
    }
    // 60 spent, the pack granted at once: both saved before the opening shows.
    EXPECT_DOUBLE_EQ(Gold(), 440 + goldWon);
    EXPECT_DOUBLE_EQ(SavedGold(), Gold());

    auto* opening = Component<CardPackOpeningPanel>("UI/CardPackOpeningPanel");
    ASSERT_NE(opening, nullptr);
    // The limit on frames makes a panel that does not get ready fail the next assert instead of
    // hanging the test.
    for (int i = 0; i < 300 && !opening->IsSwipeEnabled(); ++i) Frames(1);
    ASSERT_TRUE(opening->IsSwipeEnabled());
    Click("UI/CardPackOpeningPanel/SwipeArea"); // the swipe that opens the pack
    bool turnedShot = false;
    for (int taps = 0; taps < 40 && !Shown("UI/CardPackOpeningPanel/Summary"); ++taps) {
        // After a tap either another card becomes clickable or the summary appears, so the wait
        // ends on both. The number of cards need not be known; the 40 taps are only an upper
        // limit.
        for (int i = 0; i < 400 && !opening->IsClickEnabled() && !Shown("UI/CardPackOpeningPanel/Summary"); ++i) Frames(1);
        // The summary may have come up during the wait, and a further tap would then land on it.
        if (Shown("UI/CardPackOpeningPanel/Summary")) break;
        // Only the first card is photographed, after 40 more frames for its turn.
        if (!turnedShot) {
            Frames(40);
            Shot("store-card-turned.png");
            turnedShot = true;
        }
        Click("UI/CardPackOpeningPanel/SwipeArea");
    }
    Frames(60);
    ASSERT_TRUE(Shown("UI/CardPackOpeningPanel/Summary"));
    Shot("store-opening-summary.png");
    Click("UI/CardPackOpeningPanel/Summary/Card/ClaimButton");
    Frames(30);

    EXPECT_EQ(OwnedCards(), cardsBefore + copies) << "each copy the summary showed, once";
    // Same sum as before the opening: 500 - 60 = 440 plus the gold won, so claiming must not pay
    // it out again.
    EXPECT_DOUBLE_EQ(Gold(), 440 + goldWon);
    EXPECT_DOUBLE_EQ(SavedGold(), Gold());
    // Kept as raw text, so the comparison after the restart covers the whole player record and not
    // just the card counts.
    const std::string savedPlayers = store.GetFlushedString(SaveManager::AllPlayerDataKey, "");

    // A restart finds the same cards and gold: nothing was granted twice or lost.
    const int cardsAfter = OwnedCards();
    const double goldAfter = Gold();
    // The same order as in TearDown, which then finds nothing left to release.
    listening.Clear();
    painter.reset();
    session.reset();
    game.reset();
    // Drops whatever was set but not flushed, so the second game starts from what a real restart
    // would find.
    store.DiscardUnflushed();
    HeadlessGame again(store);
    again.StartUp();
    EXPECT_EQ(OwnedCards(), cardsAfter);
    EXPECT_DOUBLE_EQ(Gold(), goldAfter);
    EXPECT_EQ(store.GetFlushedString(SaveManager::AllPlayerDataKey, ""), savedPlayers);
}

TEST_F(StoreWindowTest, ShortOfGoldThePopupNamesGoldAndNothingIsSpent) {
    Start(100);
    const auto& p = ScreenStyle::Instance().palette;
    Click(kStoreButton);
    Click(std::string(kPage) + "/PremiumPacks/LegendaryPackStoreItem");
    Frames(30);
    const FrameImage detail = Shot("store-detail-unaffordable.png");
    EXPECT_GT(qvtest::ShareOf(detail, qvtest::BoxOf(*Node(kBuyWithGold)), p.disabled), 0.5) << "1 K gold is out of reach: grey";
    // The grey button still takes the click; it answers with the popup instead of a purchase.
    Click(kBuyWithGold);
    Frames(40);
    ASSERT_TRUE(Shown("UI/InsufficientFundsPopup"));
    EXPECT_EQ(Component<InsufficientFundsPopup>("UI/InsufficientFundsPopup")->currencyType, CurrencyType::Gold);
    const FrameImage popup = Shot("store-insufficient-funds.png");
    EXPECT_GT(qvtest::BareGroundShareOf(popup, *Node("UI/InsufficientFundsPopup/Card"), p.popupCard), 0.98)
        << "the popup's card hides the page's cards and texts behind it";
    EXPECT_DOUBLE_EQ(Gold(), 100);
    // Still the amount that Start flushed, so the refused purchase left no trace in the save
    // either.
    EXPECT_DOUBLE_EQ(SavedGold(), 100);
    EXPECT_TRUE(decided.empty()) << "no pack opened";

    // Its button leads to the currencies section of the store.
    Click("UI/InsufficientFundsPopup/Card/GoToStoreButton");
    Frames(30);
    EXPECT_FALSE(Shown("UI/InsufficientFundsPopup"));
    EXPECT_TRUE(Shown("UI/StorePanel"));
}

TEST_F(StoreWindowTest, TheLastDailyFreePackBoughtShowsItsRestockCountdown) {
    // No gold at all, so the purchase can only go through if the pack is really free.
    Start(0);
    Click(kStoreButton);
    const std::string card = std::string(kPage) + "/DailyPacks/DailyFreePackStoreItem";
    // Checked before buying, so that the countdown seen later is known to come from this purchase.
    ASSERT_FALSE(Node(card + "/Restock")->activeSelf()) << "in stock: no countdown";
    Click(card);
    Frames(30);
    Click("UI/StoreItemDetailPanel/Card/PackPanel/BuyButtons/BuyFree");
    auto* opening = Component<CardPackOpeningPanel>("UI/CardPackOpeningPanel");
    for (int i = 0; i < 300 && !opening->IsSwipeEnabled(); ++i) Frames(1);
    // Opened and tapped through to its summary, which is claimed.
    Click("UI/CardPackOpeningPanel/SwipeArea");
    for (int taps = 0; taps < 40 && !Shown("UI/CardPackOpeningPanel/Summary"); ++taps) {
        for (int i = 0; i < 400 && !opening->IsClickEnabled() && !Shown("UI/CardPackOpeningPanel/Summary"); ++i) Frames(1);
        // Checked again after the wait, so that no tap falls on a summary that has just appeared.
        if (!Shown("UI/CardPackOpeningPanel/Summary")) Click("UI/CardPackOpeningPanel/SwipeArea");
    }
    Frames(60);
    Click("UI/CardPackOpeningPanel/Summary/Card/ClaimButton");
    Frames(60);
    ASSERT_TRUE(Shown("UI/StorePanel"));
    // One purchase is enough to empty the stock, which switches on the card's own countdown node.
    EXPECT_TRUE(Node(card + "/Restock")->activeSelf()) << "sold out: the card counts down to the restock";
    Shot("store-daily-restock.png");
    // The sold-out card can still be clicked: its popup opens with the stock panel active.
    Click(card);
    Frames(30);
    EXPECT_TRUE(Node("UI/StoreItemDetailPanel/Card/PackPanel/StockPanel")->activeSelf());
    Shot("store-detail-restock.png");
}

} // namespace
