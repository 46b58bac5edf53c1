// The inventory in the game's window after the lower bar's cards button: the card grid inside its
// scroll view, four cards a row with their names, and the count line. Rects come from the
// builder, the cell size from the card item's own.
#include "DesktopTestSupport.h"
#include "GameShot.h"
#include "NodeBox.h"

#include "core/data/ShippedContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"
#include "ui/cards/inventory/InventoryCardItemBuilder.h"
#include "ui/cards/inventory/InventoryPanelBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using engine::desktop::FrameImage;

constexpr int kWidth = 540, kHeight = 960;
constexpr float kScale = 0.5f; // the window's pixels per reference unit

using qvtest::Box;
using qvtest::BoxOf;
using qvtest::CountIn;

bool Same(const std::uint8_t* a, const std::uint8_t* b) {
    return std::abs(a[0] - b[0]) <= 6 && std::abs(a[1] - b[1]) <= 6 && std::abs(a[2] - b[2]) <= 6;
}

// The lengths of the runs of pixels other than the ground met along a line of the image.
std::vector<int> Runs(const FrameImage& shot, int x0, int y0, int dx, int dy, int steps, const std::uint8_t* ground) {
    std::vector<int> runs;
    int length = 0;
    for (int i = 0; i <= steps; ++i) {
        const bool on = i < steps && !Same(shot.Pixel(x0 + i * dx, y0 + i * dy), ground);
        if (on) {
            ++length;
        } else if (length > 0) {
            runs.push_back(length);
            length = 0;
        }
    }
    return runs;
}

class InventoryScreenshotTest : public qvtest::DesktopTest {};

TEST_F(InventoryScreenshotTest, TheCardsButtonShowsTheCardGridInItsScrollView) {
    const FrameImage shot =
        qvtest::Screenshot(300, "2.0 press UI/PlayerLowerNavigationPanel/Navigation/CardsButton\n");
    ASSERT_EQ(shot.width, kWidth);
    ShippedContent::Use();
    engine::Screen::SetSize(kWidth, kHeight);
    engine::Scene scene;
    engine::GameObject& ui = scene.CreateGameObject("UI");
    InventoryPanelBuilder::Build(ui);
    const Box view = BoxOf(*ui.Find("InventoryPanel/ScrollView"));
    const std::uint8_t* ground = shot.Pixel(view.x0 + 1, view.y0 + 20); // left of the grid
    const int cardWidth = static_cast<int>(InventoryCardItemBuilder::kCardSize.x * kScale);
    const int cardHeight = static_cast<int>(InventoryCardItemBuilder::kCardSize.y * kScale);

    // Across the first row, between the portraits and the names: four card faces of the cell's width.
    const int cardTop = view.y0 + 4; // under the grid's padding
    const int rowY = cardTop + cardHeight * 58 / 100;
    const std::vector<int> across = Runs(shot, view.x0, rowY, 1, 0, view.x1 - view.x0, ground);
    ASSERT_EQ(across.size(), 4u) << "four cards a row";
    for (int run : across) EXPECT_NEAR(run, cardWidth, 4);
    // Down the first column: whole cards one under the other, the last one cut by the view's edge.
    int columnX = view.x0;
    while (columnX < view.x1 && Same(shot.Pixel(columnX, rowY), ground)) ++columnX;
    columnX += 6;
    const std::vector<int> down = Runs(shot, columnX, view.y0, 0, 1, view.y1 - view.y0, ground);
    ASSERT_GE(down.size(), 3u);
    EXPECT_NEAR(down[0], cardHeight, 6);
    EXPECT_NEAR(down[1], cardHeight, 6);
    // Nothing of the list is drawn above the view: the count line's band keeps the ground.
    const Box info = BoxOf(*ui.Find("InventoryPanel/Info"));
    ASSERT_TRUE(Same(shot.Pixel(info.x0 + 2, info.y1 - 3), ground));
    EXPECT_TRUE(Runs(shot, info.x0, info.y1 - 3, 1, 0, 120, ground).empty());

    // Each card of the first row has its name in light type: white for the two owned players, a
    // dimmer grey, and no white, for the locked ones.
    auto white = [](const std::uint8_t* p) { return p[0] > 200 && p[1] > 200 && p[2] > 200; };
    auto light = [](const std::uint8_t* p) { return p[0] > 110 && p[1] > 110 && p[2] > 110; };
    int x = view.x0;
    for (int card = 0; card < 4; ++card) {
        while (Same(shot.Pixel(x, rowY), ground)) ++x;
        const Box name{x, cardTop + cardHeight * 60 / 100, x + cardWidth, cardTop + cardHeight * 72 / 100};
        EXPECT_GT(CountIn(shot, name, light), 15) << "card " << card;
        if (card < 2) EXPECT_GT(CountIn(shot, name, white), 15) << "card " << card;
        else EXPECT_EQ(CountIn(shot, name, white), 0) << "card " << card;
        x += cardWidth + 2;
    }
    // The portraits: the two starting players, listed first, in colour; a locked player in grey.
    auto saturated = [](const std::uint8_t* p) {
        return std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}) > 60;
    };
    auto portrait = [&](int card, int row) {
        const int left = across.size() == 4 ? view.x0 + (view.x1 - view.x0 - 4 * cardWidth - 3 * 8) / 2 : view.x0;
        const int x0 = left + card * (cardWidth + 8) + cardWidth / 6, top = cardTop + row * (cardHeight + 8);
        return Box{x0, top + cardHeight / 10, x0 + cardWidth * 2 / 3, top + cardHeight / 2};
    };
    EXPECT_GT(CountIn(shot, portrait(0, 0), +saturated), 300) << "the first starting player's picture";
    EXPECT_GT(CountIn(shot, portrait(1, 0), +saturated), 300) << "the second starting player's picture";
    EXPECT_LT(CountIn(shot, portrait(0, 1), +saturated), 20) << "a locked player's picture is grey";
    EXPECT_GT(CountIn(shot, portrait(0, 1), [](const std::uint8_t* p) { return p[0] > 150; }), 100) << "but drawn";

    // The count line, "unlocked / shown", in light type on the navy ground.
    EXPECT_GT(CountIn(shot, BoxOf(*ui.Find("InventoryPanel/Info/CardCount")), light), 30);
}

} // namespace
