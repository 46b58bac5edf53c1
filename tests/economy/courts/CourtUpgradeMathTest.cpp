#include "economy/courts/CourtUpgradeMath.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const courts::SubLevelTable kTable = {{1, 10}, {2, 10}, {3, 10}};

TEST(CourtTotalSubLevelTest, CountsTheSubLevelsBelowAndTheTopLevelWithTheTopLevelFlat) {
    struct Case {
        int level, subLevel, total;
    };
    const Case cases[] = {
        {1, 1, 1},  {1, 4, 4},   {1, 10, 10}, {2, 1, 11}, {2, 4, 14}, {2, 10, 20},
        {0, 7, 7},  {-3, 2, 2},  // a level below 1 counts as level 1
        {3, 1, 20}, {3, 4, 20}, {3, 10, 20}, {5, 3, 20}, // at or past n: keys 1 to n - 1 only (the top level is priced flat)
    };
    for (const Case& c : cases)
        EXPECT_EQ(courts::GetTotalCourtSubLevel(c.level, c.subLevel, kTable), c.total) << "level " << c.level << " sub-level " << c.subLevel;

    const courts::SubLevelTable uneven = {{1, 3}, {2, 5}, {3, 7}, {4, 2}};
    EXPECT_EQ(courts::GetTotalCourtSubLevel(3, 2, uneven), 10);
    EXPECT_EQ(courts::GetTotalCourtSubLevel(4, 1, uneven), 15);
    const courts::SubLevelTable single = {{1, 10}};
    EXPECT_EQ(courts::GetTotalCourtSubLevel(1, 6, single), 0);
}

TEST(CourtUpgradePriceTest, PricesFollowTheTotalSubLevelAndTheCourtPosition) {
    // T = 1 costs 220 on the first court and 2310 on the second.
    EXPECT_DOUBLE_EQ(courts::UpgradePrice(1, 0), 220);
    EXPECT_DOUBLE_EQ(courts::UpgradePrice(1, 1), 2310);
    struct Case {
        int total, index;
        double price;
    };
    const Case cases[] = {
        {0, 0, 200}, {0, 1, 2100}, {0, 2, 40100}, {1, 2, 44110}, {10, 0, 518.74849202000041}, {2, 0, 242}, {20, 3, 100 * 8001 * 6.7274999493256},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("T " + std::to_string(c.total) + " index " + std::to_string(c.index));
        // Double precision with real powers, in the order of operations of the formula.
        EXPECT_EQ(courts::UpgradePrice(c.total, c.index), std::pow(1.1, c.total) * 100 * (std::pow(20.0, c.index) + 1));
        EXPECT_NEAR(courts::UpgradePrice(c.total, c.index), c.price, c.price * 1e-12);
    }
}

TEST(CourtUpgradePriceTest, TheBadgeEstimateMultipliesByTheSteps) {
    EXPECT_NEAR(courts::UpgradeStepsEstimate(5, 1, 0), 1771.561, 1e-9);
    EXPECT_NEAR(courts::UpgradeStepsEstimate(10, 1, 0), 5706.23341222, 1e-7);
    EXPECT_NEAR(courts::UpgradeStepsEstimate(15, 1, 0), 13784.918959071665, 1e-8);
    EXPECT_EQ(courts::UpgradeStepsEstimate(5, 3, 1), std::pow(1.1, 8) * 100 * 21 * 5);
}

TEST(CourtUpgradeValueTest, TheBracketIsInSinglePrecision) {
    struct Case {
        double base;
        int level, subLevel;
        float value;
    };
    const Case cases[] = {
        {0, 1, 6, 1.06000006f}, {0.5, 1, 1, 1.06000006f}, {2, 1, 1, 1.21000004f}, {4, 1, 1, 1.41000009f},
        {0.5, 2, 1, 2.05999994f}, {2, 3, 7, 3.26999998f}, {4, 2, 5, 2.45000005f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(courts::CurrentUpgradeValue(c.base, c.level, c.subLevel), c.value)
            << "base " << c.base << " level " << c.level << " sub-level " << c.subLevel;
    // With the bracket in double precision the first case would give another float.
    EXPECT_NE(courts::CurrentUpgradeValue(0, 1, 6), static_cast<float>((0 + (6 * 0.1 + 1 * 10)) * 0.1));
}

TEST(CourtLevelFormulaTest, TheThirdOfThePartLevelsAndAtLeastOne) {
    struct Case {
        int floor, spectator, hoop, level;
    };
    const Case cases[] = {
        {2, 1, 1, 1}, {3, 2, 1, 2}, {1, 1, 1, 1}, {3, 3, 3, 3}, {0, 0, 0, 1}, {0, 1, 1, 1}, {3, 3, 2, 2}, {5, 4, 3, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(courts::CourtLevel(c.floor, c.spectator, c.hoop), c.level) << c.floor << "/" << c.spectator << "/" << c.hoop;
}

TEST(CourtPartsTest, NamesAndKinds) {
    EXPECT_EQ(courts::CourtPartName(MapUpgradeType::FLOOR), "FLOOR");
    EXPECT_EQ(courts::CourtPartName(MapUpgradeType::SPECTATOR), "SPECTATOR");
    EXPECT_EQ(courts::CourtPartName(MapUpgradeType::HOOP), "HOOP");
    EXPECT_EQ(courts::CourtPartName(static_cast<MapUpgradeType>(3)), "");
    EXPECT_TRUE(courts::IsCourtPart(MapUpgradeType::HOOP));
    EXPECT_FALSE(courts::IsCourtPart(static_cast<MapUpgradeType>(-1)));
    EXPECT_FALSE(courts::IsCourtPart(static_cast<MapUpgradeType>(3)));
    EXPECT_EQ(courts::HighestLevel(kTable), 3);
    EXPECT_EQ(courts::SubLevelsOf(kTable, 2), 10);
    EXPECT_EQ(courts::SubLevelsOf(kTable, 4), 0);
}

} // namespace
