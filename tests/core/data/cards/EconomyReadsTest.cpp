// What the card definitions and the card texts read from the economy, through the seam the economy's
// query service fills: here a fake with fixed answers, or nothing installed at all.
#include "core/data/Card_Booster_SO.h"
#include "core/data/Card_CashCurrency_SO.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/EconomyQueries.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/data/Map_SO.h"
#include "core/data/ShippedContent.h"
#include "core/events/EventManager.h"
#include "core/text/StringHelper.h"
#include "engine/text/Localization.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

// Income of 100 a minute with a least reward of 1000 and a fame milestone of 2.
struct FakeEconomy final : EconomyQueries {
    Map_SO* court = nullptr;
    Card_Player_SO* player = nullptr;
    double incomePerMinute = 100;
    std::map<int, double> courtIncomePerSecond;

    Map_SO* GetActiveMap() const override { return court; }
    Card_Player_SO* GetActivePlayer() const override { return player; }
    double GetFinalIncomeMultipliedByFameLevel(int minutes) const override { return GetAllIncomeForMinutesMultipliedByLevel(static_cast<float>(minutes)); }
    double GetAllIncomeForMinutesMultipliedByLevel(float minutes) const override {
        return std::max(1000.0, incomePerMinute * minutes * 2);
    }
    double GetCourtBoostedIncomePerSecond(int mapId) const override {
        const auto it = courtIncomePerSecond.find(mapId);
        return it == courtIncomePerSecond.end() ? 0 : it->second;
    }
};

Card_CashCurrency_SO CashCard(CurrencyCardLookUpKind kind, int minutes = 0) {
    Card_CashCurrency_SO card;
    card.lookUp_SO.kind = kind;
    card.lookUp_SO.incomeTime = minutes;
    return card;
}

TEST(CashCardTest, TheAmountFollowsTheIncomeOnEveryRead) {
    FakeEconomy economy;
    FakeEconomy::Installation installed(&economy);
    const struct {
        CurrencyCardLookUpKind kind;
        int minutes;
        double atLowIncome, atHighIncome;
    } cases[] = {
        {CurrencyCardLookUpKind::Base, 0, 1000, 20000},   // one minute, at least the least reward
        {CurrencyCardLookUpKind::LevelUp, 0, 1000, 20000},
        {CurrencyCardLookUpKind::Pack, 30, 6000, 600000}, // thirty minutes
    };
    for (const auto& c : cases) {
        const Card_CashCurrency_SO card = CashCard(c.kind, c.minutes);
        economy.incomePerMinute = 100;
        EXPECT_DOUBLE_EQ(card.CashAmount(), c.atLowIncome) << static_cast<int>(c.kind);
        economy.incomePerMinute = 10000;
        EXPECT_DOUBLE_EQ(card.CashAmount(), c.atHighIncome) << "read again, not kept: " << static_cast<int>(c.kind);
        EXPECT_DOUBLE_EQ(card.GetCurrencyField().amount, c.atHighIncome);
        EXPECT_EQ(card.GetCurrencyField().atValue, 0);
    }
}

// The null default in place even when another test of this process left the query service installed.
struct NoEconomy {
    NoEconomyQueries none;
    EconomyQueries::Installation installed{&none};
};

TEST(CashCardTest, WithoutTheEconomyACashCardGrantsNothing) {
    NoEconomy noEconomy;
    EXPECT_DOUBLE_EQ(CashCard(CurrencyCardLookUpKind::Pack, 60).CashAmount(), 0);
}

struct BoosterUseTest : ::testing::Test {
    struct Use {
        std::string request;
        Card_Booster_SO* booster;
        const void* target;
        bool operator==(const Use&) const = default;
    };
    std::vector<Use> uses;
    Card_Booster_SO card;

    void SetUp() override {
        card.cardCount.SetValue(1);
        EventManager::OnUseGlobalBooster.Subscribe(this, [this](Card_Booster_SO* b) { uses.push_back({"global", b, nullptr}); });
        EventManager::OnUseMapBooster.Subscribe(this, [this](Card_Booster_SO* b, Map_SO* m) { uses.push_back({"court", b, m}); });
        EventManager::OnUsePlayerBooster.Subscribe(this, [this](Card_Booster_SO* b, Card_Player_SO* p) { uses.push_back({"player", b, p}); });
    }
    void TearDown() override {
        EventManager::OnUseGlobalBooster.Unsubscribe(this);
        EventManager::OnUseMapBooster.Unsubscribe(this);
        EventManager::OnUsePlayerBooster.Unsubscribe(this);
    }
};

TEST_F(BoosterUseTest, EachCategoryGoesToItsTargetFromTheEconomy) {
    FakeEconomy economy;
    FakeEconomy::Installation installed(&economy);
    Map_SO court;
    Card_Player_SO player;
    economy.court = &court;
    economy.player = &player;
    const struct {
        BoosterType type;
        Use expected;
    } cases[] = {
        {BoosterType::Income, {"global", &card, nullptr}},
        {BoosterType::DJ, {"court", &card, &court}},
        {BoosterType::Marketing, {"court", &card, &court}},
        {BoosterType::EnergyDrink, {"player", &card, &player}},
    };
    for (const auto& c : cases) {
        uses.clear();
        card.boosterType = c.type;
        card.UseBooster();
        EXPECT_EQ(uses, std::vector<Use>{c.expected}) << static_cast<int>(c.type);
        EXPECT_EQ(card.cardCount.Value(), 1) << "the manager that serves the request takes the card";
    }
}

TEST_F(BoosterUseTest, NoCourtOrPlayerAnsweringIsNoCrash) {
    NoEconomy noEconomy;
    card.boosterType = BoosterType::DJ;
    EXPECT_NO_THROW(card.UseBooster()) << "nothing serves the shown court";
    EXPECT_EQ(uses, (std::vector<Use>{{"court", &card, nullptr}}));

    uses.clear();
    card.boosterType = BoosterType::EnergyDrink;
    card.UseBooster();
    EXPECT_TRUE(uses.empty()) << "a player booster without a player starts nothing";

    card.cardCount.SetValue(0);
    card.boosterType = BoosterType::Income;
    card.UseBooster();
    EXPECT_TRUE(uses.empty()) << "no card, no use";
}

// Star steps of the shipped constants replaced by {1, 3, 8, 18, 38, 78} for the common rarity.
struct RelativeCardCountTest : ::testing::Test {
    GameContstansHolder_SO& constants = (ShippedContent::Use(), GameContstansHolder_SO::Instance());
    StarRarityTable saved = constants.cardsNeededForNextStar;
    void SetUp() override {
        const int rows[] = {1, 3, 8, 18, 38, 78};
        for (int star = 0; star < kStarRowCount; ++star) constants.cardsNeededForNextStar[star][0] = rows[star];
    }
    void TearDown() override { constants.cardsNeededForNextStar = saved; }
};

TEST_F(RelativeCardCountTest, TheStarUpBarCountsInsideTheCurrentStepAndTheOneBeforeTheLastOpening) {
    const struct {
        const char* what;
        LockStatus lock;
        int star, count, newAtLastOpen;
        int left, right, previousLeft, previousRight;
    } cases[] = {
        // Star 2 holds cards 3 to 8: 6 owned is 3 of 5; before the 2 new ones, 1 of 5.
        {"inside a step", LockStatus::UNLOCKED, 2, 6, 2, 3, 5, 1, 5},
        // The opening unlocked it: before, it stood at star 0 with none of its 1.
        {"unlocked by the opening", LockStatus::UNLOCKED, 1, 2, 2, 1, 2, 0, 1},
        {"locked", LockStatus::LOCKED, 0, 0, 0, 0, 1, 0, 1},
        {"at the top star", LockStatus::UNLOCKED, 5, 80, 0, 42, 40, 42, 40},
    };
    for (const auto& c : cases) {
        Card_Player_SO card;
        card.rarity = Rarity::COMMON;
        card.lockStatus = c.lock;
        card.starLevel.SetValue(c.star);
        card.cardCount.SetValue(c.count);
        card.newCardCountAtLastOpen = c.newAtLastOpen;
        EXPECT_EQ(card.RelativeLeftCardCount(), c.left) << c.what;
        EXPECT_EQ(card.RelativeRightCardCount(), c.right) << c.what;
        EXPECT_EQ(card.RelativePreviousLeftCardCount(), c.previousLeft) << c.what;
        EXPECT_EQ(card.RelativePreviousRightCardCount(), c.previousRight) << c.what;
    }
}

// The card texts in a small English table, put back to the shipped one after.
struct CardTextTest : ::testing::Test {
    void SetUp() override {
        engine::Localization::Default().SetTable("en", {{"ABBR_OF_POINT", "PT"}, {"ABBR_OF_SECOND", "Sec"},
                                                        {"ABBR_OF_MINUTE", "Min"}, {"BASKET", "Basket"}});
    }
    void TearDown() override {
        auto& l10n = engine::Localization::Default();
        l10n.SetTableDirectory(ShippedContent::AssetsRoot() / "localization");
        l10n.SetLanguage("en");
    }
    static void Set(Stats_SO& stats, double money, float speed, float accuracy, float critical) {
        stats.moneyPerShot.SetValue(money);
        stats.speed.SetValue(speed);
        stats.accuracy.SetValue(accuracy);
        stats.criticalChance.SetValue(critical);
    }
};

TEST_F(CardTextTest, ACardShowsItsFinalStatsOrItsBoostedOnesWithTheBoosterMark) {
    Card_Player_SO card;
    Set(card.finalStatValues, 1500, 2, 0.5f, 0.125f);
    Set(card.boostedStatValues, 3000, 0.5f, 0.75f, 0.25f);
    EXPECT_EQ(StringHelper::PlayerIncomePerBasketText(card, false), "1.5 K / basket");
    EXPECT_EQ(StringHelper::PlayerIncomePerBasketText(card, true), "<sprite=15> 3 K / basket");
    EXPECT_EQ(StringHelper::SpeedStatText(card, false), "0.50 pt / sec") << "shots per second";
    EXPECT_EQ(StringHelper::SpeedStatText(card, true), "<sprite=15> 2.00 pt / sec");
    EXPECT_EQ(StringHelper::AccuracyStatText(card, false), "50.0%");
    EXPECT_EQ(StringHelper::AccuracyStatText(card, true), "<sprite=15> 75.0%");
    EXPECT_EQ(StringHelper::CriticalStatText(card, false), "12.5%");
    EXPECT_EQ(StringHelper::CriticalStatText(card, true), "<sprite=15> 25.0%");
}

TEST_F(CardTextTest, IncomePerMinuteOfACardAndOfACourt) {
    Card_Player_SO card;
    Set(card.boostedStatValues, 100, 4, 1, 0); // 25 a second
    EXPECT_EQ(StringHelper::PlayerIncomePerMinuteText(card), "<sprite=1> 1.5 K / min");

    FakeEconomy economy;
    FakeEconomy::Installation installed(&economy);
    economy.courtIncomePerSecond[3] = 25;
    EXPECT_EQ(StringHelper::CourtProfitText(3), "<sprite=1> 1.5 K / min");
    EXPECT_EQ(StringHelper::CourtProfitText(4), "<sprite=1> 0 / min") << "a court the economy does not know";
}

} // namespace
