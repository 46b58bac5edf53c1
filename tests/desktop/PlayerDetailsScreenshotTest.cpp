// The player details and compare screens in the game's window, reached as a player reaches them:
// the lower bar's Cards button, the first card's menu and its Details button, then the details'
// Compare button and a second card. Each part is looked for where the screens' builder puts it,
// in type where it is a text. The two starting players compared differ in rarity, so every row but
// the speed gives a better and a worse verdict.
#include "DesktopTestSupport.h"
#include "GameShot.h"
#include "NodeBox.h"

#include "core/data/ShippedContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "ui/cards/players/PlayerDetailsPanelBuilder.h"
#include "ui/shell/ScreenStyle.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::desktop::FrameImage;
using qvtest::Box;
using qvtest::BoxOf;
using qvtest::CountIn;
using qvtest::Near;

// The builder's colour of an equal verdict.
constexpr engine::Color kEqual{0.38f, 0.41f, 0.48f, 1};

// Widens before multiplying. The tests take fractions of this to set limits that grow with the
// size of the node.
long Area(Box b) { return static_cast<long>(b.x1 - b.x0) * (b.y1 - b.y0); }

// One step a line: a time, a command and its target, with the times rising so each screen has
// opened before the next press. The card is tapped by position, the buttons are pressed by path,
// and the last line checks that the details are open. The compare test appends its own steps, so
// the final line break has to stay.
const std::string kToDetails = "1.2 press UI/PlayerLowerNavigationPanel/Navigation/CardsButton\n"
                               "1.8 tap 78 629\n"
                               "2.2 press UI/InventoryPlayerPopupNavigationMenu/Box/DetailsButton\n"
                               "2.6 expect UI/PlayerDetailsPanel shown\n";

// Keeps two things apart: the picture comes from a scripted run of the game, and the boxes from a
// scene here that holds only the two built panels. Since the same builder lays out both, a node's
// box in this scene tells where to look in the picture, even for nodes the game has hidden.
class PlayerDetailsScreenshotTest : public qvtest::DesktopTest {
protected:
    engine::Scene scene;
    engine::GameObject* ui = nullptr;

    void SetUp() override {
        ShippedContent::Use();
        // Set before the panels are built, to the size of the screenshots, so boxes and picture
        // share one pixel grid.
        engine::Screen::SetSize(540, 960);
        ui = &scene.CreateGameObject("UI");
        PlayerDetailsPanelBuilder::Build(*ui);
        PlayerDetailsPanelBuilder::BuildCompare(*ui);
    }
    // Reports a missing node without stopping the test, as the fatal assertions cannot be used in
    // a function that returns a value. The empty box holds no pixels, so checks for a minimum
    // count then fail too.
    Box At(const std::string& path) {
        const engine::GameObject* node = ui->Find(path);
        EXPECT_NE(node, nullptr) << path;
        return node ? BoxOf(*node) : Box{0, 0, 0, 0};
    }
};

// Builds a pixel test for one colour, copying both values so it can outlive the call. The wide
// default tolerance suits lettering; flat button and verdict fills are checked with 12 or 14.
auto Colour(engine::Color c, int tolerance = 40) {
    return [c, tolerance](const std::uint8_t* px) { return Near(px, c, tolerance); };
}
// All three channels must be high: (200, 200, 200) passes, a yellow such as (255, 230, 120) does
// not.
bool Light(const std::uint8_t* px) { return px[0] > 190 && px[1] > 190 && px[2] > 190; }

TEST_F(PlayerDetailsScreenshotTest, DetailsShowTheCardItsStatsAndTheWaysOn) {
    const FrameImage shot = qvtest::Screenshot(200, kToDetails);
    ASSERT_EQ(shot.width, 540);
    const auto& p = ScreenStyle::Instance().palette;
    // Used where the exact colours are not fixed, such as a card's face: anything that differs
    // from the backdrop by more than 16 counts as drawn.
    auto notBackdrop = [&p](const std::uint8_t* px) { return !Near(px, p.backdrop, 16); };

    const Box card = At("PlayerDetailsPanel/Content/Card");
    // Multiplies before dividing, so the whole-number division does not cut the fraction to zero:
    // a 200 by 300 card has 60000 pixels and needs more than 36000.
    EXPECT_GT(CountIn(shot, card, notBackdrop), Area(card) * 6 / 10) << "the card's face";
    EXPECT_GT(CountIn(shot, At("PlayerDetailsPanel/Content/ExistingCards"), Light), 60) << "the owned cards in type";
    EXPECT_GT(CountIn(shot, At("PlayerDetailsPanel/Content/RequiredCards"), notBackdrop), 150) << "the cards still needed";
    EXPECT_GT(CountIn(shot, At("PlayerDetailsPanel/Content/Income/Number"), Colour(p.cash)), 40) << "the income";
    // The four rows have the same child names, so one loop checks them all, and the trace names
    // the row in a failure.
    for (const char* row : {"MoneyPerBasketRow", "SpeedRow", "AccuracyRow", "CriticalRow"}) {
        SCOPED_TRACE(row);
        const std::string at = std::string("PlayerDetailsPanel/Content/StatsPage/") + row;
        EXPECT_GT(CountIn(shot, At(at + "/Value"), Colour(p.cash)), 60) << "the value in cash-coloured type";
        EXPECT_GT(CountIn(shot, At(at + "/Level"), Light), 40) << "the level";
        EXPECT_GT(CountIn(shot, At(at + "/Name"), notBackdrop), 100) << "the stat's name";
    }
    const Box seat = At("PlayerDetailsPanel/Content/AssignButton");
    EXPECT_GT(CountIn(shot, seat, Colour(p.button, 12)), Area(seat) / 2) << "an unlocked player can be seated";
    EXPECT_GT(CountIn(shot, At("PlayerDetailsPanel/Content/WhereToGetButton"), Light), 80) << "its caption in type";
    const Box locked = At("PlayerDetailsPanel/Content/WhereToGetLockedButton");
    // The box comes from the built scene, where the node exists whether or not the game shows it.
    // A band 4 rows high, 130 pixels in from either side, is enough to see whether the button's
    // fill is there.
    EXPECT_LT(CountIn(shot, {locked.x0 + 130, locked.y0 + 10, locked.x1 - 130, locked.y0 + 14}, Colour(p.button, 12)), 20)
        << "the locked player's button is not shown";
}

TEST_F(PlayerDetailsScreenshotTest, CompareShowsBothCardsAndEveryRowsVerdict) {
    // Goes on from the details script. The second tap is at the same height as the first and 128
    // pixels to the right, on the neighbouring card. The script now ends at 3.8 instead of 2.6,
    // and the first argument grows with it.
    const FrameImage shot = qvtest::Screenshot(
        260, kToDetails + "2.8 press UI/PlayerDetailsPanel/Content/CompareButton\n3.4 tap 206 629\n"
                          "3.8 expect UI/PlayerComparePanel shown\n");
    ASSERT_EQ(shot.width, 540);
    const auto& p = ScreenStyle::Instance().palette;
    auto notBackdrop = [&p](const std::uint8_t* px) { return !Near(px, p.backdrop, 16); };
    EXPECT_GT(CountIn(shot, At("PlayerComparePanel/Content/Title"), Colour(p.gold)), 150) << "the title in gold type";
    for (const char* side : {"Left", "Right"}) {
        SCOPED_TRACE(side);
        const Box card = At(std::string("PlayerComparePanel/Content/") + side + "Card");
        EXPECT_GT(CountIn(shot, card, notBackdrop), Area(card) * 6 / 10) << "the card's face";
        EXPECT_GT(CountIn(shot, At(std::string("PlayerComparePanel/Content/") + side + "Rarity"), notBackdrop), 40)
            << "the rarity in type";
        const Box seat = At(std::string("PlayerComparePanel/Content/") + side + "AssignButton");
        EXPECT_GT(CountIn(shot, seat, Colour(p.button, 12)), Area(seat) / 2);
    }
    for (const char* line : {"MoneyPerBasketLine", "SpeedLine", "AccuracyLine", "CriticalLine", "IncomeLine"}) {
        SCOPED_TRACE(line);
        // The second start card is rare: its basket money, accuracy and critical chance are its
        // rarity's; the speed of both is the common start speed.
        const bool equal = std::string(line) == "SpeedLine";
        for (const char* side : {"/Left", "/Right"}) {
            const std::string at = std::string("PlayerComparePanel/Content/") + line + side;
            const Box holder = At(at);
            if (equal)
                EXPECT_GT(CountIn(shot, holder, Colour(kEqual, 14)), Area(holder) / 3) << "the equal verdict";
            else
                EXPECT_LT(CountIn(shot, holder, Colour(kEqual, 14)), Area(holder) / 10) << "a better and a worse verdict";
            // The value and the arrow are light whatever the verdict, so these checks hold for
            // equal and unequal rows alike.
            EXPECT_GT(CountIn(shot, At(at + "/Text"), Light), 80) << "the value in type";
            EXPECT_GT(CountIn(shot, At(at + "/Arrow"), Light), 60) << "the verdict's mark";
        }
    }
}

} // namespace
