// Offline cash and XP from a small fixture: one seated card earning 5 cash and 0.5 XP per second
// on the first court of tests/fixtures/offline (final stats: 10 per shot, 2 s per shot, always in,
// never critical), the double-XP campaign ratio 2.
#include "core/bootstrap/ReferenceManager.h"
#include "core/bootstrap/UnbiasedTimerObject.h"
#include "core/data/AllMaps_SO.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/DataAsset.h"
#include "core/data/EconomyVariables_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/Map_SO.h"
#include "core/data/ShippedContent.h"
#include "core/data/Slot_SO.h"
#include "core/save/GlobalGameData.h"
#include "economy/offline/OfflineEarningsCalculator.h"
#include "engine/assets/ResourceLoader.h"
#include "engine/platform/Clocks.h"
#include "engine/platform/UnbiasedClock.h"
#include "tests/support/ScopedPlatformServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

// Follows from the card stats in SetUp, 10 cash per shot / 2 s per shot = 5, so the two must
// change together.
constexpr double kIncome = 5;   // cash per second of the seated card
constexpr double kXp = 0.5;     // XP per second
constexpr double R = OfflineEarningsCalculator::RewardRatio;

// Seats one card on a fixture court and lets each test place the last play time and the double-XP
// window relative to the unbiased clock. Ask then runs a fresh calculator and returns its results
// as one Offer.
class OfflineEarningsTest : public ::testing::Test {
protected:
    engine::ManualClock clock;
    // One manual clock serves both of the unbiased clock's sources, so a test can shift the wall
    // time alone and see whether the measured absence moves.
    engine::UnbiasedClock unbiased{clock, clock, "offline-test"};
    ReferenceManager refs;
    Card_Player_SO card;
    ScopedPlatformServices services{PlatformServices{nullptr, &unbiased}};

    void SetUp() override {
        // The data assets are shared instances, so copies loaded earlier must go before the root
        // changes. Otherwise the tests would run on whatever data was already loaded.
        Unload();
        engine::ResourceLoader::SetDefaultRoot(std::filesystem::path(QV_TEST_FIXTURES) / "offline");
        auto& globals = GlobalVariablesHolder_SO::Instance();
        globals.fame.fameLevel = 1;
        globals.isTeamManagerBought.SetValue(false);
        globals.DoubleXpRewardedPanelData.reset();
        Stats_SO& stats = card.finalStatValues;
        stats.moneyPerShot.SetValue(10);
        stats.speed.SetValue(2);
        stats.accuracy.SetValue(1);
        stats.criticalChance.SetValue(0);
        AllMaps_SO::Instance().Map_SOs().front()->slots.front()->AssignedPlayer(&card);
    }
    void TearDown() override {
        // The card is a member of this fixture, so the slot must let go of it before the card is
        // destroyed. This has to happen before Unload, while the slot is still the one that SetUp
        // filled.
        AllMaps_SO::Instance().Map_SOs().front()->slots.front()->AssignedPlayer(nullptr);
        Unload();
        ShippedContent::Use();
    }
    static void Unload() {
        AllMaps_SO::Unload();
        DataAsset<EconomyVariables_SO>::Unload();
        DataAsset<GameContstansHolder_SO>::Unload();
        DataAsset<GlobalVariablesHolder_SO>::Unload();
    }

    // The game was left `seconds` ago on the unbiased clock.
    void LeftSecondsAgo(double seconds) {
        GlobalVariablesHolder_SO::Instance().lastPlayTime = unbiased.Now() - engine::TimeSpan::FromSeconds(seconds);
    }
    // A double-XP window from `startOffset` to `endOffset` seconds relative to now.
    void DoubleXpWindow(double startOffset, double endOffset) {
        auto panel = std::make_shared<DoubleXpRewardedPanelData>();
        panel->doubleXpStartTime = unbiased.Now() + engine::TimeSpan::FromSeconds(startOffset);
        panel->doubleXpRemainingTime = std::make_shared<UnbiasedTimerObject>("doubleXp");
        panel->doubleXpRemainingTime->SetUnbiasedTimerEndTimestamp(unbiased.Now() + engine::TimeSpan::FromSeconds(endOffset));
        GlobalVariablesHolder_SO::Instance().DoubleXpRewardedPanelData = panel;
    }
    // The pop-up's order: measure, cap, cash, XP.
    struct Offer {
        double capped, extra, cash, managerCash, xp;
        bool exceeded;
    };
    // The absence must be measured first, because the cap, cash and XP are all derived from it.
    // Each call uses a new calculator, so no state carries over between the rows of a table.
    Offer Ask() {
        OfflineEarningsCalculator calculator(refs);
        calculator.GetOfflineTimeBySeconds();
        const double capped = calculator.OfflineTimeSpanLimited().TotalSeconds();
        const double cash = calculator.CalculateEarnings();
        const double xp = calculator.CalculateXpEarnings();
        return {capped, calculator.extraTimeFromTheManager, cash, calculator.extraCashFromTheManager, xp,
                calculator.IsOfflineTimeExceededMax};
    }
};

TEST_F(OfflineEarningsTest, CashAndXpFollowTheCappedAbsence) {
    struct Case {
        const char* what;
        double away;
        bool manager;
        int fame;
        double capped, extra;
        bool exceeded;
    };
    // The cap is 2 h, or 12 h with the manager. After 20 h away the manager row is capped at 43200
    // s, of which 43200 - 7200 = 36000 s are the manager's extra, and the absence still counts as
    // exceeding the maximum. Exactly 7200 s does not.
    const Case cases[] = {
        {"30 s away", 30, false, 1, 30, 0, false},
        {"exactly 2 h is not past the cap", 7200, false, 1, 7200, 0, false},
        {"3 h away without the manager", 3 * 3600, false, 1, 7200, 0, true},
        {"3 h away with the manager", 3 * 3600, true, 1, 10800, 3600, false},
        {"20 h away with the manager", 20 * 3600, true, 1, 43200, 36000, true},
        {"fame milestone 3 triples the cash only", 3600, false, 3, 3600, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GlobalVariablesHolder_SO::Instance().isTeamManagerBought.SetValue(c.manager);
        GlobalVariablesHolder_SO::Instance().fame.fameLevel = c.fame;
        LeftSecondsAgo(c.away);
        const Offer offer = Ask();
        EXPECT_NEAR(offer.capped, c.capped, 1e-6);
        EXPECT_DOUBLE_EQ(offer.extra, c.extra);
        EXPECT_EQ(offer.exceeded, c.exceeded);
        const double income = kIncome * c.capped * R;
        EXPECT_NEAR(offer.cash, income * c.fame, 1e-6);
        // The manager's share is the extra time's part of the capped time: 3600 / 10800, a third,
        // after 3 h, and 36000 / 43200, five sixths, after 20 h. Rows without the manager expect
        // 0. The fame factor is left out here, which makes no difference because the manager rows
        // use milestone 1.
        EXPECT_NEAR(offer.managerCash, income * c.extra / (c.extra + 7200), 1e-6);
        // The manager's extra hours count once for XP, like for the cash.
        EXPECT_NEAR(offer.xp, kXp * R * c.capped, 1e-6);
    }
}

// Uses one calculator throughout, unlike Ask. Once 18000 s have been cut to 7200 s, later calls
// must not take the shortened time for a new absence within the limit, which would clear the
// exceeded mark.
TEST_F(OfflineEarningsTest, AskingAgainKeepsTheCapAndTheExceededMark) {
    LeftSecondsAgo(5 * 3600);
    OfflineEarningsCalculator calculator(refs);
    calculator.GetOfflineTimeBySeconds();
    EXPECT_DOUBLE_EQ(calculator.OfflineTimeBySecondLimited(), 7200);
    EXPECT_DOUBLE_EQ(calculator.OfflineTimeSpanLimited().TotalSeconds(), 7200);
    EXPECT_TRUE(calculator.IsOfflineTimeExceededMax);
    const double cash = calculator.CalculateEarnings();
    EXPECT_DOUBLE_EQ(calculator.CalculateEarnings(), cash);
    EXPECT_TRUE(calculator.IsOfflineTimeExceededMax);
}

TEST_F(OfflineEarningsTest, OnlyThePartOfTheAbsenceInsideTheDoubleXpWindowCountsDouble) {
    const double ratio = GameContstansHolder_SO::Instance().XpCampaignXpRatio();
    // The expectations below depend on this ratio. With a ratio of 1, doubled and plain seconds
    // would pay the same and the table would prove nothing.
    ASSERT_EQ(ratio, 2);
    struct Case {
        const char* what;
        double start, end; // the window, in seconds relative to now
        double doubled;    // seconds of the (one hour) absence inside it
    };
    // The absence runs from -3600 to 0, and only its overlap with the window counts double. The
    // window from -21600 to -1800 shares 1800 s with it, so the XP is 0.5 x R x (1800 + 1800 x 2)
    // = 2700 x R instead of 1800 x R. Time in the window before the absence or after now adds
    // nothing.
    const Case cases[] = {
        {"no window", 0, 0, 0},
        {"a long window that ended before the absence", -10 * 3600, -2 * 3600, 0},
        {"a six-hour window with its last half hour in the absence", -6 * 3600, -1800, 1800},
        {"a window that covers the whole absence and goes on", -7200, 7200, 3600},
        {"a window that starts in the absence", -600, 7200, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Equal bounds mark the row without a window. The panel data is removed then, so that the
        // missing-data path is tested and not a window of zero length.
        if (c.start == c.end)
            GlobalVariablesHolder_SO::Instance().DoubleXpRewardedPanelData.reset();
        else
            DoubleXpWindow(c.start, c.end);
        LeftSecondsAgo(3600);
        EXPECT_NEAR(Ask().xp, kXp * R * ((3600 - c.doubled) + c.doubled * ratio), 1e-6);
    }
}

TEST_F(OfflineEarningsTest, TheSystemClockMovesNothingAndALastPlayInTheFutureIsNoAbsence) {
    LeftSecondsAgo(1800);
    clock.ShiftWall(engine::TimeSpan::FromDays(2)); // the user sets the device clock two days ahead
    EXPECT_NEAR(Ask().capped, 1800, 1e-6);
    // The shifts add up, so the wall clock now stands two days behind its start, and both
    // directions are covered.
    clock.ShiftWall(engine::TimeSpan::FromDays(-4));
    EXPECT_NEAR(Ask().capped, 1800, 1e-6);

    // A last play one hour ahead would give a negative span. It has to count as zero, so that
    // neither cash nor XP is taken away.
    GlobalVariablesHolder_SO::Instance().lastPlayTime = unbiased.Now() + engine::TimeSpan::FromHours(1);
    const Offer offer = Ask();
    EXPECT_EQ(offer.capped, 0);
    EXPECT_EQ(offer.cash, 0);
    EXPECT_EQ(offer.xp, 0);
}

} // namespace
