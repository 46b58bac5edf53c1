// The pack opening in the game's window, opened by the request every source of packs makes: the
// pack in its rarity's colour, a card caught halfway through its turn (its width through zero) and
// after it with its effect and count bar, and the summary with the cards won and the claim button.
// The shots are kept in the test's output folder for a look.
#include "DesktopTestSupport.h"
#include "GameWindow.h"
#include "NodeBox.h"

#include "core/data/AllBoosterCards_SO.h"
#include "core/data/AllCashCurrencyCards_SO.h"
#include "core/data/AllPlayerCards_SO.h"
#include "core/data/Card_Booster_SO.h"
#include "core/data/Card_CashCurrency_SO.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/data/ShippedContent.h"
#include "core/events/UIEventManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/desktop/DesktopSession.h"
#include "engine/desktop/UiPainter.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "store/opening/CardPackOpeningPanel.h"
#include "store/packs/Pack_SO_Base.h"
#include "tests/host/HeadlessGame.h"
#include "ui/shell/ScreenStyle.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

using engine::desktop::FrameImage;
using qvtest::Box;

// A pack whose loot is fixed by the test, so the cards on screen and their order are known in
// advance. It holds plain pointers and owns none of the cards; they come from the shipped card
// lists and have to stay alive while the pack is in use. The ad loot is left empty, so the list
// given to the constructor is all the pack holds.
class ListedPack final : public Pack_SO_Base {
public:
    explicit ListedPack(std::vector<Card_Base_SO*> cards) : loot_(std::move(cards)) {
        name = "Window Test Pack";
        packRarity = Rarity::EPIC;
    }
    std::vector<Card_Base_SO*> GetLoot() const override { return loot_; }
    std::vector<Card_Base_SO*> GetLootForAdAfterPackOpening() const override { return {}; }
    std::string PackLocalizedName() const override { return "EPIC PACK"; }

private:
    std::vector<Card_Base_SO*> loot_;
};

// Runs the whole game in a window and steps it frame by frame. Screenshots supply the pixels and
// the live scene supplies the node boxes, so a box is only valid for a shot taken at the same
// moment of the animation.
class PackOpeningWindowTest : public qvtest::DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        // The base set-up can skip the test. The early return then leaves game and session null,
        // which the resets in TearDown accept.
        if (IsSkipped()) return;
        ShippedContent::Use();
        game = std::make_unique<HeadlessGame>(store);
        session = qvtest::OpenGameWindow(*game, painter);
        // The painter is handed the address of textures that belong to the session, so this can
        // only come after the window is opened. StartUp follows once the painter has its textures
        // and card pictures.
        painter.SetRenderTextures(&session->renderTextures());
        painter.SetSpriteFolder(ShippedContent::AssetsRoot() / "sprites" / "cards",
                                GameContstansHolder_SO::Instance().UiGrayScaleMaterial());
        game->StartUp();
        for (int i = 0; i < 3 * 60; ++i) Frame(); // past the loading cover
    }
    void TearDown() override {
        // The session was opened on the game and goes first; the painter is a member and outlives
        // both.
        session.reset();
        game.reset();
    }
    void Frame() { qvtest::Frame(*session, *game); }
    // Turns seconds into whole frames at 60 a second. Adding a half before the cast rounds to the
    // nearest frame, so a product that lands just under a whole number does not lose one: 0.25
    // gives 15 frames, 1.85 gives 111.
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) Frame();
    }
    // Writes to the folder in QV_SHOT_DIR, or to the system's temporary folder when that is not
    // set, and returns the image for the pixel checks.
    FrameImage Shot(const char* name) {
        FrameImage image = qvtest::Shot(*session, *game);
        const char* dir = std::getenv("QV_SHOT_DIR");
        const std::filesystem::path out = dir ? dir : std::filesystem::temp_directory_path();
        image.WritePng(out / name);
        return image;
    }
    // The path has to name a node in the scene, since the result of Find is dereferenced directly.
    Box BoxOf(const char* path) const { return qvtest::BoxOf(*game->host->scene().Find(path)); }
    bool Press(const char* path) { return game->Press(path); }

    engine::MemoryPreferenceStore store;
    std::unique_ptr<HeadlessGame> game;
    engine::UiPainter painter;
    std::unique_ptr<engine::desktop::DesktopSession> session;
};

// The count bar's card icon is drawn as a picture: a light outline, not the icon's box filled white.
void ExpectCardIconPicture(const FrameImage& shot, const Box& icon) {
    // The first factor is widened before multiplying, so the product is computed as a long. For a
    // 20 by 20 icon the area is 400, and the bright pixels must number more than 40 and fewer than
    // 200.
    const long area = static_cast<long>(icon.x1 - icon.x0) * (icon.y1 - icon.y0);
    const long bright = qvtest::CountIn(shot, icon, qvtest::Bright);
    EXPECT_GT(bright, area / 10) << "the icon is shown";
    EXPECT_LT(bright, area / 2) << "not a white square";
}

// Gives the first card of the rarity in list order, or null when there is none, which the caller
// has to check.
Card_Player_SO* PlayerOf(Rarity rarity) {
    for (Card_Player_SO* card : AllPlayerCards_SO::Instance().PlayerCards())
        if (card->GetRarity() == rarity) return card;
    return nullptr;
}

TEST_F(PackOpeningWindowTest, ThePackFallsInACardTurnsWithItsEffectAndTheSummaryListsTheCardsWon) {
    const auto& p = ScreenStyle::Instance().palette;
    const auto& constants = GameContstansHolder_SO::Instance();
    Card_Player_SO* player = PlayerOf(Rarity::RARE);
    ASSERT_NE(player, nullptr);
    // The same player is listed twice so the summary has a count of two to show. He also comes
    // first, because the shots of the turn look at the large player card.
    ListedPack pack({player, player, AllBoosterCards_SO::Instance().BoosterCards().front(),
                     AllCashCurrencyCards_SO::Instance().cashCards.front()});
    UIEventManager::OpenCardPackOpenPanel(&pack, true);
    Run(2.0f);
    const FrameImage packShot = Shot("pack-opening-pack.png");
    // The sampled areas are in pixels of a 540 wide frame, and the spark count below uses 540 as
    // the right edge, so another width stops the test here.
    ASSERT_EQ(packShot.width, 540);
    const Box packFace = BoxOf("UI/CardPackOpeningPanel/Pack/Face");
    // Samples a band 35 rows high, 10 pixels in from either side, instead of the whole face. Other
    // drawing may take up to two fifths of it.
    EXPECT_GT(qvtest::ShareOf(packShot, {packFace.x0 + 10, packFace.y0 + 45, packFace.x1 - 10, packFace.y0 + 80},
                              constants.RarityColors()[Rarity::EPIC]),
              0.6)
        << "the pack in its rarity's colour";
    EXPECT_GT(qvtest::CountIn(packShot, BoxOf("UI/CardPackOpeningPanel/SwipeHint/Text"), qvtest::Bright), 300)
        << "the swipe hint in type";

    ASSERT_TRUE(Press("UI/CardPackOpeningPanel/SwipeArea"));
    // Halfway through the turn the card stands edge on: a narrow strip where the card will be.
    Run(1.2f + 0.45f + 0.2f);
    const FrameImage turning = Shot("pack-opening-turning.png");
    engine::GameObject* card = game->host->scene().Find("UI/Large3DCards/Large3DPlayerCard");
    ASSERT_TRUE(card->activeInHierarchy());
    // The horizontal scale is what makes the card look turned. It passes through zero on the way,
    // so only an upper limit is checked.
    EXPECT_LT(card->localScale.x, 0.6f) << "caught in the turn";
    Run(0.25f);
    const FrameImage effect = Shot("pack-opening-effect.png");
    // Sparks of the card's rarity fly out beside it.
    const auto spark = [](const std::uint8_t* px) { return px[2] > 120 && px[2] > px[0] + 50 && px[2] > px[1] + 20; };
    const Box shown = qvtest::BoxOf(*card);
    // Counts only the strips left and right of the card, at the card's height, so blue on the
    // card's own face cannot pass for sparks.
    const long sparks = qvtest::CountIn(effect, {0, shown.y0, shown.x0, shown.y1}, spark) +
                        qvtest::CountIn(effect, {shown.x1, shown.y0, 540, shown.y1}, spark);
    EXPECT_GT(sparks, 40) << "the card's effect in its rarity's colour";
    Run(1.4f);
    const FrameImage turned = Shot("pack-opening-card.png");
    // By now the turn is over and the card is back at full width, so the boxes of its name and
    // count bar can be compared with the shot.
    EXPECT_NEAR(card->localScale.x, 1.0f, 0.01f);
    const Box name = BoxOf("UI/Large3DCards/Large3DPlayerCard/Name");
    EXPECT_GT(qvtest::CountIn(turned, name, qvtest::Bright), 150) << "the player's name in type";
    EXPECT_GT(qvtest::ShareOf(turned, BoxOf("UI/Large3DCards/Large3DPlayerCard/CountBar/Fill"), p.cash), 0.5)
        << "the count bar filled";
    ExpectCardIconPicture(turned, BoxOf("UI/Large3DCards/Large3DPlayerCard/CountBar/CardIcon"));
    EXPECT_GT(qvtest::CountIn(turned, BoxOf("UI/CardPackOpeningPanel/Controls/SkipButton"), qvtest::Bright), 60);

    // Skipping leads straight to the summary, without opening the rest of the pack card by card.
    ASSERT_TRUE(Press("UI/CardPackOpeningPanel/Controls/SkipButton"));
    Run(1.0f);
    const FrameImage summary = Shot("pack-opening-summary.png");
    EXPECT_GT(qvtest::CountIn(summary, BoxOf("UI/CardPackOpeningPanel/Summary/Card/PackName"), qvtest::Bright), 150);
    const Box claim = BoxOf("UI/CardPackOpeningPanel/Summary/Card/ClaimButton");
    // Only a strip from 4 to 30 pixels inside the button's left edge is sampled, so lettering
    // further in does not lower the share.
    EXPECT_GT(qvtest::ShareOf(summary, {claim.x0 + 4, claim.y0 + 4, claim.x0 + 30, claim.y1 - 4}, p.button), 0.8)
        << "the claim button";
    EXPECT_GT(qvtest::CountIn(summary, BoxOf("UI/CardPackOpeningPanel/Summary/Card/ScrollView/Cards/PlayerCard/CardCountToGive/Text"),
                              qvtest::Bright),
              20)
        << "x2 on the player won twice";
    ExpectCardIconPicture(summary, BoxOf("UI/CardPackOpeningPanel/Summary/Card/ScrollView/Cards/PlayerCard/CountBar/CardIcon"));
    ASSERT_TRUE(Press("UI/CardPackOpeningPanel/Summary/Card/ClaimButton"));
    Run(0.3f);
    // Claiming has to close the panel. This reads the panel's own state instead of pixels, 18
    // frames after the press.
    EXPECT_FALSE(game->host->scene().Find("UI/CardPackOpeningPanel")->GetComponent<CardPackOpeningPanel>()->IsOpen);
}

} // namespace
