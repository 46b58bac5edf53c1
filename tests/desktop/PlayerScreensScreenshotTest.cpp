// The player upgrade panel in the game's window, opened by the real control on the active slot's
// button: its header and rows drawn where the builder puts them, the chosen multiplier lit, the
// unaffordable upgrade buttons grey, and the bars behind it covered. Pixel boxes are the builder's
// reference rects at the window's 0.5 scale (origin top left).
#include "DesktopTestSupport.h"
#include "GameShot.h"
#include "NodeBox.h"

#include "core/data/ShippedContent.h"
#include "core/save/SaveManager.h"
#include "engine/store/SqlitePreferenceStore.h"
#include "tests/support/RunGame.h"
#include "tests/support/SavedRecord.h"
#include "ui/shell/ScreenStyle.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

using engine::desktop::FrameImage;

struct Box {
    int x0, y0, x1, y1;
};

using qvtest::Near;

double Share(const FrameImage& image, Box b, engine::Color c) {
    long n = 0, all = 0;
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x, ++all) n += Near(image.Pixel(x, y), c);
    return all ? static_cast<double>(n) / static_cast<double>(all) : 0;
}

long WhitePixels(const FrameImage& image, Box b) {
    long n = 0;
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x) {
            const std::uint8_t* p = image.Pixel(x, y);
            n += p[0] > 200 && p[1] > 200 && p[2] > 200;
        }
    return n;
}

// The toggles' faces beside their captions.
constexpr Box kX1{80, 880, 100, 920}, kX10{215, 880, 235, 920};
constexpr Box kFirstUpgradeButtonEdge{372, 555, 380, 600};
constexpr Box kPlayerName{150, 95, 390, 135};
constexpr Box kStatsTabEdge{30, 465, 60, 485};
constexpr Box kUnderOverviewButton{470, 932, 528, 950}; // the lower bar's last button, behind the panel

class PlayerScreensScreenshot : public qvtest::DesktopTest {};

TEST_F(PlayerScreensScreenshot, TheUpgradePanelOpensFromTheSlotButtonWithItsChosenMultiplierLit) {
    ShippedContent::Use();
    const auto& p = ScreenStyle::Instance().palette;
    const std::string open = "1.5 tap 87 159\n";

    const FrameImage first = qvtest::Screenshot(200, open);
    ASSERT_EQ(first.width, 540);
    EXPECT_GT(WhitePixels(first, kPlayerName), 150) << "the player's name in real type";
    EXPECT_GT(Share(first, kX1, p.button), 0.9) << "X1 is the first choice";
    EXPECT_GT(Share(first, kX10, p.row), 0.9);
    EXPECT_GT(Share(first, kStatsTabEdge, p.row), 0.9) << "the stats tab is on";
    EXPECT_GT(Share(first, kFirstUpgradeButtonEdge, p.disabled), 0.9) << "no cash: the upgrade greys out";
    EXPECT_GT(Share(first, kUnderOverviewButton, p.backdrop), 0.9) << "the panel covers the bars";

    const FrameImage chosen = qvtest::Screenshot(200, open + "2.0 tap 270 60\n");
    EXPECT_GT(Share(chosen, kX10, p.button), 0.9) << "X10 pressed";
    EXPECT_GT(Share(chosen, kX1, p.row), 0.9);
}

// The boosters list opened by the upper bar's button, over a save with cards of two boosters, and
// the cooldown-skip popup of one of them while it cools down.
TEST_F(PlayerScreensScreenshot, TheBoostersListShowsARowPerOwnedBoosterAndTheSkipPopupItsTwoWays) {
    ShippedContent::Use();
    const auto& p = ScreenStyle::Instance().palette;
    qvtest::TempDir dir;
    const auto data = dir / "data";
    ASSERT_EQ(qvtest::RunGame("--headless --seconds 1 --data-dir " + data.string()).exitCode, 0);
    qvtest::EditSavedRecord(data, SaveManager::AllBoosterDataKey, [](nlohmann::json& boosters) {
        boosters["1"]["1"]["1"] = 3;
        boosters["1"]["5"]["1"] = 1;
    });
    // The second booster cooling down, with five minutes left.
    const auto coolDown = [&data] {
        engine::SqlitePreferenceStore store(data / "preferences.db");
        store.SetString(SaveManager::BoosterCooldownTimerDataKey,
                        R"({"1":[{"tp":2,"id":0,"1":false,"2":5,"3":600.0,"4":300.0}]})");
        store.Flush();
    };
    const FrameImage shot = qvtest::Screenshot(150, "1.2 tap 270 858\n", data);
    ASSERT_EQ(shot.width, 540);
    constexpr Box kTitle{180, 100, 360, 140}, kFirstUse{400, 240, 505, 250}, kSecondUse{400, 365, 505, 375};
    constexpr Box kFirstRow{300, 205, 380, 215}, kBelowRows{40, 500, 500, 900};
    EXPECT_GT(WhitePixels(shot, kTitle), 150) << "the title in real type";
    EXPECT_GT(Share(shot, kFirstUse, p.button), 0.9) << "the first row's use button";
    EXPECT_GT(Share(shot, kSecondUse, p.button), 0.9) << "the second row's";
    EXPECT_GT(Share(shot, kFirstRow, p.row), 0.9);
    EXPECT_GT(Share(shot, kBelowRows, p.backdrop), 0.95) << "two rows, no more";

    // Cooling down: the second row offers the skip, whose popup shows both ways.
    coolDown();
    const FrameImage popup = qvtest::Screenshot(150, "1.2 tap 270 858\n1.6 tap 453 583\n", data);
    // The ad button's face right of its caption; its video icon at its left.
    constexpr Box kAdButton{240, 638, 258, 682}, kVideoIcon{95, 652, 111, 668}, kGoldButton{442, 638, 458, 682},
                  kPopupTitle{130, 260, 410, 300};
    EXPECT_GT(Share(popup, kAdButton, p.row), 0.9) << "watch an ad";
    EXPECT_GT(Share(popup, kVideoIcon, p.warning), 0.3) << "the video icon";
    EXPECT_GT(Share(popup, kGoldButton, p.button), 0.9) << "pay gold";
    EXPECT_GT(WhitePixels(popup, kPopupTitle), 150);
}

} // namespace
