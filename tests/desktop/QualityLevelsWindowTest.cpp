// The graphics quality level in the game's window: the lowest draws the court at half the window's
// pixels, enlarged in blocks of two by two; the highest at every pixel with smoothed edges. The
// level comes from the save, as a player's choice comes back at the next start.
#include "DesktopTestSupport.h"
#include "GameShot.h"

#include "core/save/SaveManager.h"
#include "engine/core/QualitySettings.h"
#include "tests/support/SavedRecord.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Of the two-by-two pixel blocks in the rows between the upper bar and the slot buttons (the court
// only), the share whose four pixels are not all alike.
double MixedBlocks(const engine::desktop::FrameImage& shot) {
    int mixed = 0, blocks = 0;
    for (int y = 140; y + 1 < 760; y += 2)
        for (int x = 0; x + 1 < shot.width; x += 2) {
            const std::uint8_t* corner = shot.Pixel(x, y);
            const bool alike = std::memcmp(corner, shot.Pixel(x + 1, y), 3) == 0 &&
                               std::memcmp(corner, shot.Pixel(x, y + 1), 3) == 0 &&
                               std::memcmp(corner, shot.Pixel(x + 1, y + 1), 3) == 0;
            mixed += alike ? 0 : 1;
            ++blocks;
        }
    return blocks ? static_cast<double>(mixed) / blocks : 0;
}

struct QualityLevelsWindowTest : qvtest::DesktopTest {
    void SetUp() override {
        qvtest::DesktopTest::SetUp();
        setenv("QUORVALE_PRIVACY_REGION", "nonEu", 1); // no consent panel over the court
    }
    void TearDown() override { unsetenv("QUORVALE_PRIVACY_REGION"); }

    // The court after a start on a save whose quality is the level.
    engine::desktop::FrameImage CourtAt(int level) {
        const auto data = dir / ("level" + std::to_string(level));
        qvtest::Screenshot(2, "", data); // a first run leaves a save
        qvtest::EditSavedRecord(data, SaveManager::GlobalDataKey, [&](nlohmann::json& record) { record["22"] = level; });
        return qvtest::Screenshot(120, "", data);
    }
    qvtest::TempDir dir;
};

TEST_F(QualityLevelsWindowTest, TheLowestLevelDrawsTheCourtInBlocksAndTheHighestAtEveryPixel) {
    const auto low = CourtAt(0);
    const auto high = CourtAt(engine::QualitySettings::Count() - 1);
    ASSERT_EQ(low.width, 540);
    ASSERT_EQ(high.width, 540);
    EXPECT_LT(MixedBlocks(low), 0.001) << "the lowest level enlarges a picture of half the size";
    EXPECT_GT(MixedBlocks(high), 0.01) << "the highest draws edges at every pixel";
}

} // namespace
