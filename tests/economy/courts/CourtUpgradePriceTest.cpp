#include "core/data/CurrencyManager_SO.h"
#include "core/data/Map_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "economy/courts/MapUpgradePriceCalculationManager.h"
#include "economy/courts/CourtUpgradeMath.h"
#include "engine/core/Scene.h"
#include "tests/economy/courts/CourtWorld.h"
#include "core/events/HubArguments.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using courttest::PartName;
using courttest::PriceCell;
using courttest::SetPart;

// Sub-level table {1: 10, 2: 10, 3: 10} (the fixture constants).
struct CourtPriceTest : ::testing::Test {
    courttest::CourtFixtureRoot root;
    Map_SO first, second;
    engine::Scene scene;
    MapUpgradePriceCalculationManager& manager = scene.CreateGameObject("prices").AddComponent<MapUpgradePriceCalculationManager>();

    void SetUp() override {
        first.id = 11;
        first.index = 0;
        second.id = 12;
        second.index = 1;
    }
};

TEST_F(CourtPriceTest, InitPricesEveryPartOfEveryCourt) {
    SetPart(second, MapUpgradeType::FLOOR, 2, 4);
    SetPart(second, MapUpgradeType::SPECTATOR, 3, 4);
    SetPart(second, MapUpgradeType::HOOP, 1, 7);
    manager.Init({&first, &second});
    // level 1, sub-level 1 costs 220 on the first court and 2310 on the second.
    for (const MapUpgradeType kind : courts::kCourtParts) EXPECT_DOUBLE_EQ(PriceCell(first, kind), 220) << PartName(kind);
    EXPECT_EQ(PriceCell(second, MapUpgradeType::FLOOR), std::pow(1.1, 14) * 100 * 21);
    EXPECT_EQ(PriceCell(second, MapUpgradeType::SPECTATOR), std::pow(1.1, 20) * 100 * 21);
    EXPECT_EQ(PriceCell(second, MapUpgradeType::HOOP), std::pow(1.1, 7) * 100 * 21);
}

TEST_F(CourtPriceTest, ARequestPricesOnlyItsPart) {
    manager.Init({&first, &second});
    const struct {
        MapUpgradeType kind;
        int level, subLevel, total;
    } cases[] = {
        {MapUpgradeType::HOOP, 1, 2, 2},
        {MapUpgradeType::FLOOR, 2, 1, 11},
        {MapUpgradeType::SPECTATOR, 2, 10, 20},
        {MapUpgradeType::SPECTATOR, 3, 5, 20}, // every upgrade of the top level costs the same (the top level is priced flat)
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(PartName(c.kind) + " " + std::to_string(c.level) + "/" + std::to_string(c.subLevel));
        const double others[] = {PriceCell(second, MapUpgradeType::FLOOR), PriceCell(second, MapUpgradeType::SPECTATOR),
                                 PriceCell(second, MapUpgradeType::HOOP)};
        SetPart(second, c.kind, c.level, c.subLevel);
        EventManager::CalculateMapUpgradePrice(&second, c.kind);
        EXPECT_EQ(PriceCell(second, c.kind), courts::UpgradePrice(c.total, 1));
        for (const MapUpgradeType other : courts::kCourtParts)
            if (other != c.kind) EXPECT_EQ(PriceCell(second, other), others[static_cast<int>(other)]) << PartName(other);
    }
    EXPECT_DOUBLE_EQ(PriceCell(first, MapUpgradeType::HOOP), 220);
}

TEST_F(CourtPriceTest, ServesTheRequestOnceAndStopsWhenDisabled) {
    manager.Init({&first});
    manager.Init({&first});
    EXPECT_EQ(EventManager::OnCalculateMapUpgradePrice.SubscriberCount(), 1u);
    manager.CalculatePrice(nullptr, MapUpgradeType::FLOOR);
    manager.CalculatePrice(&first, static_cast<MapUpgradeType>(7));
    manager.SetEnabled(false);
    EXPECT_FALSE(EventManager::OnCalculateMapUpgradePrice.HasSubscribers());
}

// The badge of the court upgrade button: a shown court, the cash and the notices sent.
struct CourtBadgeTest : CourtPriceTest {
    Map_SO* shown = &first;
    std::vector<int> notices;

    void SetUp() override {
        CourtPriceTest::SetUp();
        EventManager::OnGetActiveMap.Subscribe(this, [this] { return shown; });
        UIEventManager::OnShowUpgradeNotification.Subscribe(this, [this](UpgradeNotificationType type, int amount) {
            EXPECT_EQ(type, UpgradeNotificationType::CourtUpgradeButton);
            notices.push_back(amount);
        });
        // The maxima the level manager sets with the fixture table: level 3, and 10 sub-levels.
        for (Map_SO* court : {&first, &second})
            for (const MapUpgradeType kind : courts::kCourtParts) {
                court->upgradeMaxLevels.GetLevelByUpgradeType(kind)->SetValue(3);
                court->upgradeMaxLevels.GetSubLevelByUpgradeType(kind)->SetValue(10);
            }
        manager.Init({&first, &second});
    }
    void TearDown() override {
        EventManager::OnGetActiveMap.Unsubscribe(this);
        UIEventManager::OnShowUpgradeNotification.Unsubscribe(this);
    }
    static void Cash(double amount) { CurrencyManager_SO::Instance().CurrencyHolder().totalCash.SetValue(amount); }
    // One whole check period.
    void Check() { manager.CheckUpgradeNotification(5); }
};

TEST_F(CourtBadgeTest, TheCheckRunsOnceFiveSecondsHaveGatheredAndStartsAgainFromZero) {
    Cash(1e30); // every step of every part: badge 3
    const struct {
        float dt;
        bool notice;
    } frames[] = {
        {4, false}, {4, true},  // 8 s gathered: checks, and the accumulator goes back to 0 (not to 3)
        {4, false}, {0.5f, false}, {0.5f, true}, // exactly 5 s counts
        {4.75f, false}, {0.25f, true},
    };
    std::size_t expected = 0;
    for (const auto& frame : frames) {
        manager.CheckUpgradeNotification(frame.dt);
        if (frame.notice) ++expected;
        EXPECT_EQ(notices.size(), expected) << "after a frame of " << frame.dt << " s";
    }
    EXPECT_EQ(notices, (std::vector<int>{3, 3, 3}));

    notices.clear();
    for (int frame = 0; frame < 19; ++frame) manager.CheckUpgradeNotification(0.25f);
    EXPECT_TRUE(notices.empty());
    manager.CheckUpgradeNotification(0.25f);
    EXPECT_EQ(notices, (std::vector<int>{3}));
}

TEST_F(CourtBadgeTest, TheBadgeCountsTheStepsTheCashCovers) {
    // Every part at level 1, sub-level 1 (T = 1) on the first court: the steps of 5, 10 and 15
    // sub-levels are estimated at 1771.56, 5706.23 and 13784.92.
    const double five = courts::UpgradeStepsEstimate(5, 1, 0);
    const double ten = courts::UpgradeStepsEstimate(10, 1, 0);
    const double fifteen = courts::UpgradeStepsEstimate(15, 1, 0);
    const struct {
        double cash;
        int badge;
    } cases[] = {
        {0, 0}, {std::nextafter(five, 0.0), 0}, {five, 1}, {std::nextafter(ten, 0.0), 1}, {ten, 2}, {fifteen, 3}, {1e30, 3},
        {std::nan(""), 0},
    };
    for (const auto& c : cases) {
        notices.clear();
        Cash(c.cash);
        Check();
        EXPECT_EQ(notices, std::vector<int>{c.badge}) << "cash " << c.cash;
    }
}

TEST_F(CourtBadgeTest, OnlyAvailablePartsCountAndTheShownCourtIsPriced) {
    const double ten = courts::UpgradeStepsEstimate(10, 1, 0);
    Cash(courts::UpgradeStepsEstimate(15, 1, 0));
    // The hoop maxed out: 3 + 3 steps, badge 2.
    SetPart(first, MapUpgradeType::HOOP, 3, 10);
    ASSERT_EQ(first.GetStatUpgradeState(MapUpgradeType::HOOP), MapUpgradeAvailableState::NotAvailableMaxedOut);
    Check();
    // The spectators further on (T = 12): one step of 5 only; with the floor's 3 that is 4, badge 1.
    SetPart(first, MapUpgradeType::SPECTATOR, 2, 2);
    ASSERT_LE(courts::UpgradeStepsEstimate(5, 12, 0), courts::UpgradeStepsEstimate(15, 1, 0));
    ASSERT_GT(courts::UpgradeStepsEstimate(10, 12, 0), courts::UpgradeStepsEstimate(15, 1, 0));
    Check();
    // The second court (index 1) costs 10.5 times as much: with the cash of ten steps on the
    // first court nothing there is covered.
    shown = &second;
    Cash(ten);
    Check();
    EXPECT_EQ(notices, (std::vector<int>{2, 1, 0}));
}

TEST_F(CourtBadgeTest, NoShownCourtSendsNothing) {
    Cash(1e30);
    shown = nullptr;
    Check();
    EventManager::OnGetActiveMap.Unsubscribe(this);
    EXPECT_NO_THROW(Check()); // no court registry serves the query yet
    EXPECT_TRUE(notices.empty());
}

} // namespace
