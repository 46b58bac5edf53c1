// The court perk reroll popup in the game's window, reached by the real controls: the lower bar's
// Upgrade button opens the court upgrade panel, whose first perk row's reroll button opens the
// popup over it with that perk in its row and the ad button. Pixel boxes are the builder's
// reference rects at the window's 0.5 scale (origin top left).
#include "DesktopTestSupport.h"
#include "GameShot.h"
#include "NodeBox.h"

#include "core/data/ShippedContent.h"
#include "core/save/SaveManager.h"
#include "tests/support/RunGame.h"
#include "tests/support/SavedRecord.h"
#include "ui/shell/ScreenStyle.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

using engine::desktop::FrameImage;
using qvtest::Box;
using qvtest::CountIn;
using qvtest::ShareOf;

// Strokes of gold type: warm and bright.
bool Golden(const std::uint8_t* p) { return p[0] > 170 && p[1] > 120 && p[2] < 90; }

class RerollPerkPopupScreenshot : public qvtest::DesktopTest {};

TEST_F(RerollPerkPopupScreenshot, TheFirstPerkRowsRerollButtonOpensThePopupWithThatPerk) {
    ShippedContent::Use();
    const auto& p = ScreenStyle::Instance().palette;
    qvtest::TempDir dir;
    const auto data = dir / "data";
    ASSERT_EQ(qvtest::RunGame("--headless --seconds 1 --data-dir " + data.string()).exitCode, 0);
    // User level 3: the lower bar offers the court upgrades.
    qvtest::EditSavedRecord(data, SaveManager::GlobalDataKey, [](nlohmann::json& global) { global["1"] = 3; });
    // Pixels from the bottom left: an offline popup's claim (else the court), the Upgrade button,
    // the first perk row's reroll button.
    const FrameImage panel = qvtest::Screenshot(200, "1.5 tap 170 300\n2.5 tap 270 45\n", data);
    ASSERT_EQ(panel.width, 540);
    constexpr Box kFirstRowButton{400, 652, 480, 672}, kLockedCondition{180, 692, 250, 712};
    EXPECT_GT(ShareOf(panel, kFirstRowButton, p.xp), 0.8) << "the unlocked perk's reroll button";
    EXPECT_GT(CountIn(panel, kLockedCondition, Golden), 30) << "a locked perk's unlock level in type";
    EXPECT_LT(ShareOf(panel, {400, 692, 480, 712}, p.xp), 0.05) << "no reroll for a locked perk";

    const FrameImage popup = qvtest::Screenshot(240, "1.5 tap 170 300\n2.5 tap 270 45\n3.2 tap 442 297\n", data);
    constexpr Box kTitle{150, 395, 390, 435}, kPerkText{75, 520, 370, 540}, kAdButton{400, 520, 480, 540};
    EXPECT_GT(CountIn(popup, kTitle, qvtest::Bright), 150) << "the title in real type";
    EXPECT_GT(CountIn(popup, kPerkText, qvtest::Bright), 80) << "the perk's description";
    EXPECT_GT(ShareOf(popup, kAdButton, p.button), 0.7) << "the ad's reroll button";
    EXPECT_GT(CountIn(popup, kAdButton, [](const std::uint8_t* px) { return px[0] > 200 && px[1] < 120 && px[2] < 120; }), 20)
        << "its video icon";
}

} // namespace
