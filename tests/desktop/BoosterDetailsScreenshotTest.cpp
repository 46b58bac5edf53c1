// The booster details screen in the game's window, opened by the real controls: the upper bar's
// Boosters button, then a row of the list. The enlarged card, the type and description in type, the
// state badge and the use button are drawn where the builder puts them, over the list. Pixel boxes
// are the builder's reference rects at the window's 0.5 scale (origin top left).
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

class BoosterDetailsScreenshot : public qvtest::DesktopTest {};

TEST_F(BoosterDetailsScreenshot, ARowOfTheListOpensTheBoostersCardTextsStateAndUseButton) {
    ShippedContent::Use();
    const auto& p = ScreenStyle::Instance().palette;
    qvtest::TempDir dir;
    const auto data = dir / "data";
    ASSERT_EQ(qvtest::RunGame("--headless --seconds 1 --data-dir " + data.string()).exitCode, 0);
    qvtest::EditSavedRecord(data, SaveManager::AllBoosterDataKey,
                            [](nlohmann::json& boosters) { boosters["1"]["1"]["1"] = 3; });
    // The Boosters button, then the text part of the first row (its details button).
    const FrameImage shot = qvtest::Screenshot(150, "1.2 tap 270 858\n1.6 tap 150 703\n", data);
    ASSERT_EQ(shot.width, 540);
    constexpr Box kUseButton{140, 805, 400, 855}, kBadge{200, 526, 236, 554}, kBadgeCaption{236, 530, 304, 550};
    constexpr Box kCardName{200, 282, 340, 302}, kDescription{70, 462, 470, 488}, kBelowText{40, 580, 500, 780};
    EXPECT_GT(ShareOf(shot, kUseButton, p.button), 0.8) << "the use button at the bottom";
    EXPECT_GT(ShareOf(shot, kBadge, p.cash), 0.9) << "the state badge";
    EXPECT_GT(CountIn(shot, kBadgeCaption, qvtest::Bright), 40) << "its caption in type";
    EXPECT_GT(CountIn(shot, kCardName, qvtest::Bright), 60) << "the enlarged card's name";
    EXPECT_GT(CountIn(shot, kDescription, qvtest::Bright), 400) << "the description with its time";
    EXPECT_GT(ShareOf(shot, kBelowText, p.backdrop), 0.95) << "nothing of the list shows through";
}

} // namespace
