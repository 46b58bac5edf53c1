// The card-source popup in the game's window, opened by the player upgrade panel's "Where to get"
// button: the popup over the dimmed screen, the player's card on top, the title, the count and its
// header in type, and the list of sources: the store items whose packs can give the card, then the
// milestone packs, which can give every player. Rects come from the popup's builder.
#include "DesktopTestSupport.h"
#include "GameShot.h"
#include "NodeBox.h"

#include "core/data/ShippedContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "ui/cards/sources/CardResourcePanelBuilder.h"
#include "ui/shell/ScreenStyle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

using engine::desktop::FrameImage;
using qvtest::Box;
using qvtest::BoxOf;
using qvtest::CountIn;

using qvtest::Near;

long Area(Box b) { return static_cast<long>(b.x1 - b.x0) * (b.y1 - b.y0); }

class CardResourcePanelScreenshotTest : public qvtest::DesktopTest {};

TEST_F(CardResourcePanelScreenshotTest, WhereToGetShowsThePlayersCardWithTheCardsNeeded) {
    const FrameImage shot = qvtest::Screenshot(
        280, "1.5 tap 87 159\n2.4 press UI/PlayerUpgradePanel/Content/Header/WhereToGetButton\n");
    ASSERT_EQ(shot.width, 540);
    ShippedContent::Use();
    engine::Screen::SetSize(540, 960);
    engine::Scene scene;
    engine::GameObject& ui = scene.CreateGameObject("UI");
    CardResourcePanelBuilder::Build(ui);
    const auto& p = ScreenStyle::Instance().palette;
    auto box = [&ui](const std::string& path) {
        const engine::GameObject* node = ui.Find("CardResourcePanel/Card" + path);
        EXPECT_NE(node, nullptr) << path;
        return node ? BoxOf(*node) : Box{0, 0, 0, 0};
    };
    auto panel = [&p](const std::uint8_t* px) { return Near(px, p.panel); };
    auto notPanel = [&p](const std::uint8_t* px) { return !Near(px, p.panel, 20); };

    const Box popup = box("");
    const Box leftEdge{popup.x0 + 6, popup.y0 + 40, popup.x0 + 20, popup.y1 - 40};
    EXPECT_GT(CountIn(shot, leftEdge, panel), Area(leftEdge) * 9 / 10) << "the popup's card is up";

    const Box card = box("/Card");
    EXPECT_GT(CountIn(shot, card, notPanel), Area(card) * 6 / 10) << "the player's card is drawn on top";
    EXPECT_GT(CountIn(shot, box("/Title"), [&p](const std::uint8_t* px) { return Near(px, p.gold, 40); }), 100)
        << "the title in gold type";
    EXPECT_GT(CountIn(shot, box("/Header"), notPanel), 80) << "the count's header in type";
    EXPECT_GT(CountIn(shot, box("/Count"), [&p](const std::uint8_t* px) { return Near(px, p.cash, 40); }), 60)
        << "the count in cash-coloured type";
    const Box sources = box("/Sources");
    EXPECT_GT(CountIn(shot, sources, notPanel), Area(sources) / 4) << "the store items' and milestone packs' lines are drawn";
}

} // namespace
