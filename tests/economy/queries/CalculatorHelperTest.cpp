// The economy query service on the small fixture of tests/fixtures/offline: three courts (ids 11,
// 12, 13) with five slots each, sub-level table {1: 10, 2: 10, 3: 10}, cards per star
// [[2,1,1,1],[5,4,3,2],[10,8,6,4],...], critical multiplier 2, campaign XP ratio 2.
#include "core/bootstrap/UnbiasedTimerObject.h"
#include "core/data/AllMaps_SO.h"
#include "core/data/Card_CashCurrency_SO.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/DataAsset.h"
#include "core/data/EconomyVariables_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/Map_SO.h"
#include "core/data/ShippedContent.h"
#include "core/data/Slot_SO.h"
#include "core/events/EventManager.h"
#include "core/save/GlobalGameData.h"
#include "economy/queries/CalculatorHelper_SO.h"
#include "engine/assets/ResourceLoader.h"
#include "engine/platform/Clocks.h"
#include "engine/platform/UnbiasedClock.h"
#include "tests/support/ScopedPlatformServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace {

// Seats two cards with hand-computed rates on the fixture's courts and compares the helper's
// answers with those numbers. The asset singletons are shared by the whole process, so each test
// starts and ends with an unload. The helper reference is bound before SetUp runs, so
// CalculatorHelper_SO must stay out of Unload.
class CalculatorHelperTest : public ::testing::Test {
protected:
    engine::ManualClock clock;
    engine::UnbiasedClock unbiased{clock, clock, "query-test"};
    ScopedPlatformServices services{PlatformServices{nullptr, &unbiased}};
    Card_Player_SO a, b;
    CalculatorHelper_SO& helper = CalculatorHelper_SO::Instance();

    void SetUp() override {
        // Assets already in memory would hide the new root, so they are dropped before it is set.
        Unload();
        engine::ResourceLoader::SetDefaultRoot(std::filesystem::path(QV_TEST_FIXTURES) / "offline");
        // Fame level 1 keeps the level multiplier neutral until a test raises it.
        GlobalVariablesHolder_SO::Instance().fame.fameLevel = 1;
        // a: 10 per shot every 2 s, always in, never critical -> 5 cash and 0.5 XP per second.
        SetStats(a.finalStatValues, 10, 2, 1, 0);
        // b: 20 per shot every 4 s, half in, a quarter critical (x2) -> 2.5 + 1.875 = 4.375 per second.
        SetStats(b.finalStatValues, 20, 4, 0.5f, 0.25f);
        // Current, final and boosted values start out equal, so a card has no bonus and no boost
        // unless a test creates one.
        a.currentStatValues = a.finalStatValues;
        b.currentStatValues = b.finalStatValues;
        a.boostedStatValues = a.finalStatValues;
        b.boostedStatValues = b.finalStatValues;
    }
    void TearDown() override {
        // The slots belong to the court assets but point at cards owned by the test, so pointer
        // and id are both cleared before the assets go.
        for (Map_SO* court : AllMaps_SO::Instance().Map_SOs())
            for (Slot_SO* slot : court->slots) {
                slot->AssignedPlayer(nullptr);
                slot->assignedPlayerId = -1;
            }
        EventManager::OnGetActiveMap.Unsubscribe(this);
        Unload();
        ShippedContent::Use();
    }
    static void Unload() {
        AllMaps_SO::Unload();
        DataAsset<EconomyVariables_SO>::Unload();
        DataAsset<GameContstansHolder_SO>::Unload();
        DataAsset<GlobalVariablesHolder_SO>::Unload();
    }
    // Speed is in seconds per shot, so a smaller value is faster. Accuracy and critical are
    // fractions from 0 to 1.
    static void SetStats(Stats_SO& s, double money, float speed, float accuracy, float critical) {
        s.moneyPerShot.SetValue(money);
        s.speed.SetValue(speed);
        s.accuracy.SetValue(accuracy);
        s.criticalChance.SetValue(critical);
    }
    // Takes the position in court order, 0 to 2, not the court id (11 to 13); at() throws on
    // anything outside.
    static Map_SO& Court(int position) { return *AllMaps_SO::Instance().Map_SOs().at(static_cast<std::size_t>(position)); }
    static Slot_SO& SlotOf(int position, int index) { return *Court(position).slots.at(static_cast<std::size_t>(index)); }
    // Links both ways, slot to card and card to slot, since the queries start from either side.
    static void Seat(Card_Player_SO& card, int id, Slot_SO& slot) {
        card.id = id;
        slot.AssignedPlayer(&card);
        card.Slot(&slot);
    }
    // The former handler goes first, so only one answers when a test changes the shown court. The
    // position is captured by value because the handler outlives this call.
    void Show(int position) {
        EventManager::OnGetActiveMap.Unsubscribe(this);
        EventManager::OnGetActiveMap.Subscribe(this, [position]() -> Map_SO* { return &Court(position); });
    }
};

TEST_F(CalculatorHelperTest, IncomeAndXpSumTheSeatedCardsOfEveryCourt) {
    EXPECT_EQ(helper.FinalIncomePerSecond(), 0);
    EXPECT_EQ(helper.GetMostProfitableMapId(), -1) << "no court earns";
    EXPECT_EQ(helper.GetAllIncomeForMinutesMultipliedByLevel(5), 1000) << "a minutes reward is at least the minimum";

    Seat(a, 1, SlotOf(0, 2));
    Seat(b, 2, SlotOf(1, 0));
    EXPECT_DOUBLE_EQ(helper.FinalIncomePerSecond(), 5 + 4.375);
    // XP follows shots, not money. Critical shots count double and are not reduced by accuracy:
    // 0.25 / 4 × 2 = 0.125. The rest score half the time: 0.75 × 0.5 / 4 = 0.09375.
    EXPECT_DOUBLE_EQ(helper.GetXpPerSecond(), 0.5 + (0.25 / 4 * 2 + 0.75 * 0.5 / 4));
    EXPECT_DOUBLE_EQ(helper.GetCourtBoostedIncomePerMinute(Court(1).Id()), 4.375 * 60);
    EXPECT_EQ(helper.GetMostProfitableMapId(), Court(0).Id());

    GlobalVariablesHolder_SO::Instance().fame.fameLevel = 2;
    // 9.375 per second for ten minutes is 5625, doubled by fame level 2 to 11250. Both results lie
    // above the minimum of 1000, so it does not mask the factor.
    EXPECT_DOUBLE_EQ(helper.GetAllIncomeForMinutesMultipliedByLevel(10), 9.375 * 60 * 10 * 2);
    EXPECT_DOUBLE_EQ(helper.GetAllIncomeForMinutesNOTMultipliedByLevel(10), 9.375 * 60 * 10);

    // Equal courts: the first in court order wins.
    Card_Player_SO c;
    c.boostedStatValues = b.boostedStatValues;
    // Scales b's money per shot from 20 to about 22.86, which lifts the third court to 5 per
    // second, level with the first.
    c.boostedStatValues.moneyPerShot.SetValue(b.boostedStatValues.moneyPerShot.Value() * 5 / 4.375);
    Seat(c, 3, SlotOf(2, 0));
    EXPECT_EQ(helper.GetMostProfitableMapId(), Court(0).Id());
}

TEST_F(CalculatorHelperTest, CashCardsAreWorthTheIncomeTheyNameAtTheMomentTheyAreRead) {
    Card_CashCurrency_SO oneMinute, halfHour;
    oneMinute.lookUp_SO.kind = CurrencyCardLookUpKind::LevelUp;
    halfHour.lookUp_SO = {CurrencyCardLookUpKind::Pack, 30};
    EXPECT_DOUBLE_EQ(oneMinute.CashAmount(), 1000) << "nobody earns: the least reward";

    Seat(a, 1, SlotOf(0, 2));
    Seat(b, 2, SlotOf(1, 0));
    GlobalVariablesHolder_SO::Instance().fame.fameLevel = 2;
    // The same card objects now give new amounts, so nothing is kept from the first read. One
    // minute is 562.5, or 1125 with fame level 2, just over the least reward of 1000.
    EXPECT_DOUBLE_EQ(oneMinute.CashAmount(), 9.375 * 60 * 2);
    EXPECT_DOUBLE_EQ(halfHour.CashAmount(), 9.375 * 60 * 30 * 2);
}

TEST_F(CalculatorHelperTest, TheCourtPerkMoneyFactorIsFoundByTheCourtsId) {
    Court(1).passiveAbilityStatValues.moneyPerShot.SetValue(1.5);
    EXPECT_DOUBLE_EQ(helper.GetCourtPerkMoneyMultiplier(Court(1).Id()), 1.5);
    // An id that matches no court gives the neutral factor 1.
    EXPECT_DOUBLE_EQ(helper.GetCourtPerkMoneyMultiplier(1), 1) << "1 is no court id here, not the position 1";
}

TEST_F(CalculatorHelperTest, LevelUpTimeWithTheAppClosedCountsTheDoubleXpWindowOnce) {
    Seat(a, 1, SlotOf(0, 0)); // 0.5 XP per second live, a fifth of it closed
    auto& globals = GlobalVariablesHolder_SO::Instance();
    globals.XPRequiredForNextLevel.SetValue(1000);
    globals.XPGainedInCurrentLevel.SetValue(100);
    // The cast keeps the float's own value of 0.2, which differs slightly from the double 0.2; the
    // exact comparisons below would notice. The rate is about 0.1 XP per second, so the 900 XP
    // still needed take about 9000 s.
    const double q = 0.5 * static_cast<double>(0.2f);
    const double need = 900;

    globals.DoubleXpRewardedPanelData.reset();
    EXPECT_DOUBLE_EQ(helper.GetLevelUpSecondsIncludedDoubleXp(), need / q);

    // Installs a panel whose timer ends the given number of seconds from now. The manual clock
    // stands still, so the whole window is still left when the helper reads it.
    auto window = [&](double seconds) {
        auto panel = std::make_shared<DoubleXpRewardedPanelData>();
        panel->doubleXpRemainingTime = std::make_shared<UnbiasedTimerObject>("doubleXp");
        panel->doubleXpRemainingTime->SetUnbiasedTimerEndTimestamp(unbiased.Now() + engine::TimeSpan::FromSeconds(seconds));
        globals.DoubleXpRewardedPanelData = panel;
    };
    // At double rate the level takes about 4500 s, well inside this window, so all of it is
    // halved.
    window(100000);
    EXPECT_DOUBLE_EQ(helper.GetLevelUpSecondsIncludedDoubleXp(), need / q / 2) << "the window outlasts the level";
    window(3000); // 3000 s at double rate give 600 XP; the other 300 take 3000 s more
    // A tolerance is needed because 0.2f is slightly above 0.2: the window yields a hair more than
    // 600 XP, which shifts the result by about 0.0001 s.
    EXPECT_NEAR(helper.GetLevelUpSecondsIncludedDoubleXp(), 3000 + 300 / q, 1e-3);
}

TEST_F(CalculatorHelperTest, StatDisplayValuesAndBonusPercentages) {
    struct Case {
        double final; // over a current money per shot of 200
        int percent;
    };
    // 0.5 % is no bonus; halves round to the even neighbour (12.5 -> 12, 13.5 -> 14).
    const Case cases[] = {{201, 0}, {225, 12}, {227, 14}, {200, 0}, {150, 0}};
    // A final value below the current one, 150 against 200, shows 0 and not -25.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.final);
        a.currentStatValues.moneyPerShot.SetValue(200);
        a.finalStatValues.moneyPerShot.SetValue(c.final);
        EXPECT_EQ(helper.GetBonusStatAmountAsPercentage(a, StatType::MONEY_PER_BASKET), c.percent);
    }
    // Speed compares shot rates: halving the seconds per shot is a 100 % bonus.
    a.currentStatValues.speed.SetValue(4);
    a.finalStatValues.speed.SetValue(2);
    EXPECT_EQ(helper.GetBonusStatAmountAsPercentage(a, StatType::SPEED), 100);
    // The bonus is a difference of rates: 1/2 - 1/4 = 0.25 shots per second.
    EXPECT_DOUBLE_EQ(helper.GetBonusStatAmount(a, StatType::SPEED), 0.25);

    double value = 0;
    bool boosted = false;
    a.boostedStatValues.speed.SetValue(1);
    helper.GetFinalStatAmountAndIsBoosted(a, StatType::SPEED, value, boosted);
    // Unlike the bonus, this value stays in seconds per shot: the boosted 1, against a final value
    // of 2.
    EXPECT_DOUBLE_EQ(value, 1);
    EXPECT_TRUE(boosted);
    a.boostedStatValues.moneyPerShot.SetValue(a.finalStatValues.moneyPerShot.Value());
    helper.GetFinalStatAmountAndIsBoosted(a, StatType::MONEY_PER_BASKET, value, boosted);
    EXPECT_FALSE(boosted);
    // Stat values beyond either end of the enum must throw instead of reading a neighbouring
    // value.
    EXPECT_THROW(helper.GetFinalStatAmountAndIsBoosted(a, static_cast<StatType>(7), value, boosted), std::out_of_range);
    EXPECT_THROW(helper.GetBonusStatAmount(a, static_cast<StatType>(-1)), std::out_of_range);
}

// The table holds running totals by star, with one column per rarity, so the relative count is the
// difference between two rows: COMMON at star 1 needs 5 - 2 = 3, RARE at star 2 needs 8 - 4 = 4.
// EPIC at star 2 with one card has 3 + 1 = 4 in total, and the inverse takes the 3 off again. At
// star 0 there is nothing to subtract.
TEST_F(CalculatorHelperTest, CardCountsPerStarAndCourtSubLevels) {
    EXPECT_EQ(helper.GetRelativeRequiredCardCountAtStar(Rarity::COMMON, 0), 2);
    EXPECT_EQ(helper.GetRelativeRequiredCardCountAtStar(Rarity::COMMON, 1), 3);
    EXPECT_EQ(helper.GetRelativeRequiredCardCountAtStar(Rarity::RARE, 2), 4);
    EXPECT_EQ(helper.GetTotalCardCountFromRelativeCardCount(Rarity::EPIC, 2, 1), 4);
    EXPECT_EQ(helper.GetRelativeCardCountFromTotalCardCount(Rarity::EPIC, 2, 4), 1);
    EXPECT_EQ(helper.GetRelativeCardCountFromTotalCardCount(Rarity::EPIC, 0, 4), 4);

    EXPECT_EQ(helper.GetTotalCourtSubLevel(1, 4), 4);
    // The 10 sub-levels of level 1 plus 4.
    EXPECT_EQ(helper.GetTotalCourtSubLevel(2, 4), 14);
    // At level 3, the last in the table, the 4 is not added: 10 + 10 = 20.
    EXPECT_EQ(helper.GetTotalCourtSubLevel(3, 4), 20);
    EXPECT_EQ(helper.GetTotalCourtSubLevel(0, 4), 4) << "a level below 1 counts as 1";
}

TEST_F(CalculatorHelperTest, CourtAndSlotFacts) {
    // Nobody has subscribed to OnGetActiveMap yet, so there is no court to report.
    EXPECT_EQ(helper.GetActiveMap(), nullptr) << "no court is shown yet";
    EXPECT_EQ(helper.GetFirstAssignedSlotForActiveMap(), nullptr);
    Show(1);
    EXPECT_EQ(helper.GetFirstAssignedSlotForActiveMap(), &SlotOf(1, 0)) << "no seat taken: the first slot";
    Seat(a, 7, SlotOf(1, 3));
    EXPECT_EQ(helper.GetFirstAssignedSlotForActiveMap(), &SlotOf(1, 3));
    EXPECT_EQ(helper.GetMapOfThePlayer(7), &Court(1));
    EXPECT_EQ(helper.GetMapOfThePlayer(8), nullptr);
    EXPECT_EQ(helper.GetPlayersInSlots(Court(1).Id()), std::vector<Card_Player_SO*>{&a});

    // The last unlocked slot stops at the first locked court and at a court's first locked slot.
    for (int court = 0; court < 3; ++court) {
        Court(court).isUnlocked = court < 2;
        // Slots on the locked third court are unlocked too, so only the court's own lock can stop
        // the search there.
        for (int i = 0; i < 5; ++i) SlotOf(court, i).SetLockStatus(LockStatus::UNLOCKED);
    }
    // Unlockable still counts as locked here. The search ends at index 1 although the slots after
    // this one are unlocked.
    SlotOf(1, 2).SetLockStatus(LockStatus::LOCKED_BUT_UNLOCKABLE);
    EXPECT_EQ(helper.LastUnlockedSlot(), &SlotOf(1, 1));
    EXPECT_EQ(helper.GetNextCourt(), &Court(2));
    // With the first court locked the search ends at once, even though the second is still
    // unlocked.
    Court(0).isUnlocked = false;
    EXPECT_EQ(helper.LastUnlockedSlot(), nullptr);
}

TEST_F(CalculatorHelperTest, Helpers) {
    // The source range runs downwards from 5 to 0: 2 lies 3/5 of the way, so 1.25 + 0.6 × 0.5 =
    // 1.55. At -5 the fraction is 2, which gives 2.25.
    EXPECT_FLOAT_EQ(CalculatorHelper_SO::ConvertRange(5, 0, 1.25f, 1.75f, 2), 1.55f);
    EXPECT_FLOAT_EQ(CalculatorHelper_SO::ConvertRange(5, 0, 1.25f, 1.75f, -5), 2.25f) << "not clamped";
    // Fractions of a second are cut off, not rounded: 9.7 shows as 09.
    EXPECT_EQ(CalculatorHelper_SO::FormatTime(3 * 3600 + 5 * 60 + 9.7), "03:05:09");
    // Whole days are dropped, so 26 hours read as 02.
    EXPECT_EQ(CalculatorHelper_SO::FormatTime(26 * 3600), "02:00:00");
    // The first argument is in minutes: 2.5 × 60 × 4 = 600.
    EXPECT_DOUBLE_EQ(DoubleExtensions::SecondsMultipliedByIncomeTime(2.5, 4), 600);
}

} // namespace
