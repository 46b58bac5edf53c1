/*
 * Checks the inventory's filter and sort functions directly, without any screen, on a small set of
 * hand-made players and boosters. The fixture turns two tables of specs into cards and keeps them
 * in a fixed order, and the tests compare the names that come back with lists worked out from
 * those tables. Changing a row can therefore change the expected results of several tests. Booster
 * cooldowns are the one thing kept outside the cards, in a global timer list that the fixture
 * clears before and after each test.
 */
#include "ui/cards/inventory/InventoryFilterExtensions.h"
#include "ui/cards/inventory/InventorySortExtensions.h"

#include "core/data/BoosterTimer.h"
#include "core/data/Card_Booster_SO.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/ShippedContent.h"
#include "core/data/Slot_SO.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// The rows below fill the fields by position, so a new or moved field means changing every row.
struct PlayerSpec {
    std::string name;
    Rarity rarity;
    LockStatus lock;
    int count;
    int stars;
    // Decides whether the card points at the fixture's slot or at null; a player with a null slot
    // counts as unassigned.
    bool seated;
    bool seen;
    unsigned unlockOrder;
    double moneyPerShot; // income per second follows it, the other stats being equal
};

struct BoosterSpec {
    std::string name;
    Rarity rarity;
    int count;
    bool onCooldown;
    bool seen;
};

// Players and boosters of every kind the conditions tell apart. "Ready" owns a pile of cards for
// its next star; the two "Twin" cards earn the same.
struct CardsFixture : ::testing::Test {
    // Declared before the cards, so it is destroyed after them and a seated card never points at a
    // dead slot.
    Slot_SO slot;
    // Owns every card. The lists below hold plain pointers into it, which stay good while it grows
    // because only the unique_ptr moves, not the card.
    std::vector<std::unique_ptr<Card_Base_SO>> owned;
    std::vector<Card_Base_SO*> players, boosters, all;

    CardsFixture() {
        ShippedContent::Use();
        GlobalVariablesHolder_SO::Instance().boosterCooldownTimers.clear();
        // The unlocked players differ in stars, unlock order and income, so each sort has one
        // right answer. The twins differ in rarity, count and stars but earn the same.
        const PlayerSpec playerSpecs[] = {
            {"Ace", Rarity::COMMON, LockStatus::UNLOCKED, 1, 1, true, true, 1, 10},
            {"Ready", Rarity::RARE, LockStatus::UNLOCKED, 1000, 2, false, true, 3, 30},
            {"Fresh", Rarity::EPIC, LockStatus::LOCKED, 0, 0, false, false, 0, 0},
            {"Bench", Rarity::LEGENDARY, LockStatus::UNLOCKED, 1, 3, false, true, 2, 40},
            {"TwinA", Rarity::COMMON, LockStatus::LOCKED, 7, 2, false, true, 0, 20},
            {"TwinB", Rarity::RARE, LockStatus::LOCKED, 2, 1, false, true, 0, 20},
        };
        for (const auto& s : playerSpecs) {
            auto card = std::make_unique<Card_Player_SO>();
            card->card_Name = s.name;
            card->rarity = s.rarity;
            card->lockStatus = s.lock;
            card->cardCount.SetValue(s.count);
            card->starLevel.SetValue(s.stars);
            card->slot = s.seated ? &slot : nullptr;
            card->newCardIconSeenStatus = s.seen ? SeenStatus::Seen : SeenStatus::Not_Seen;
            card->unlockTimeInt = s.unlockOrder;
            card->finalStatValues.moneyPerShot.SetValue(s.moneyPerShot);
            // Speed and accuracy are 1 for everyone, so only the money per shot can make incomes
            // differ.
            card->finalStatValues.speed.SetValue(1);
            card->finalStatValues.accuracy.SetValue(1);
            // The pointer is taken before the move below, which leaves card empty.
            players.push_back(card.get());
            owned.push_back(std::move(card));
        }
        const BoosterSpec boosterSpecs[] = {
            {"Drink", Rarity::COMMON, 3, false, true},
            {"Rush", Rarity::EPIC, 0, true, true},
            {"Gold", Rarity::LEGENDARY, 5, true, false},
        };
        // Raised before use, so the boosters get 101, 102 and 103. A cooldown timer names its
        // booster by id, so the ids have to differ.
        int id = 100;
        for (const auto& s : boosterSpecs) {
            auto card = std::make_unique<Card_Booster_SO>();
            card->id = ++id;
            card->card_Name = s.name;
            card->rarity = s.rarity;
            card->cardCount.SetValue(s.count);
            card->newCardIconSeenStatus = s.seen ? SeenStatus::Seen : SeenStatus::Not_Seen;
            if (s.onCooldown) {
                GlobalVariablesHolder_SO::Instance().boosterCooldownTimers.push_back(BoosterTimer::FromSaved(
                    {BoosterTimerType::GlobalBoosterTimer, 0, false, card->id, 600, 10}));
            }
            boosters.push_back(card.get());
            owned.push_back(std::move(card));
        }
        // Players first, then boosters, each in table order. The filter tests expect their names
        // in exactly this order.
        all = players;
        all.insert(all.end(), boosters.begin(), boosters.end());
    }
    ~CardsFixture() override { GlobalVariablesHolder_SO::Instance().boosterCooldownTimers.clear(); }

    static std::vector<std::string> Names(const std::vector<Card_Base_SO*>& cards) {
        std::vector<std::string> names;
        for (const Card_Base_SO* card : cards) names.push_back(card->card_Name);
        return names;
    }
    // Takes a copy and sorts it, for comparing names whose order is not defined.
    static std::vector<std::string> Sorted(std::vector<std::string> names) {
        std::sort(names.begin(), names.end());
        return names;
    }
};

using NameList = std::vector<std::string>;

TEST_F(CardsFixture, FlagsAddRemoveAndTestByCommonBits) {
    InventoryFilter filter = InventoryFilter::none;
    InventoryFilterExtensions::AddFilter(filter, InventoryFilter::rare);
    InventoryFilterExtensions::AddFilter(filter, InventoryFilter::instock);
    // The flags are single bits: rare is 4 and instock is 512, so the two together make 516.
    EXPECT_EQ(static_cast<unsigned>(filter), 4u + 512u);
    EXPECT_TRUE(InventoryFilterExtensions::HasFilter(filter, InventoryFilter::rare | InventoryFilter::epic))
        << "any common bit counts";
    EXPECT_FALSE(InventoryFilterExtensions::HasFilter(filter, InventoryFilter::epic));
    // The result is returned, whereas AddFilter changes the filter it is given.
    const InventoryFilter removed = InventoryFilterExtensions::RemoveFilter(filter, InventoryFilter::rare);
    EXPECT_EQ(removed, InventoryFilter::instock);
    EXPECT_EQ(InventoryFilterExtensions::RemoveFilter(removed, InventoryFilter::rare), InventoryFilter::instock)
        << "removing an absent flag changes nothing";
}

TEST_F(CardsFixture, EachConditionKeepsItsCardsInInputOrderAndFailsTheOtherKind) {
    // With a single flag, "any" and "all" must agree, so both are held against one list. Rarity
    // applies to both kinds of card, while the other flags suit one kind: unlocked keeps no
    // booster and oncooldown no player.
    const struct {
        InventoryFilter flag;
        NameList kept;
    } cases[] = {
        {InventoryFilter::common, {"Ace", "TwinA", "Drink"}},
        {InventoryFilter::rare, {"Ready", "TwinB"}},
        {InventoryFilter::epic, {"Fresh", "Rush"}},
        {InventoryFilter::legendary, {"Bench", "Gold"}},
        {InventoryFilter::starupready, {"Ready"}},
        {InventoryFilter::unlocked, {"Ace", "Ready", "Bench"}},
        {InventoryFilter::unassigned, {"Ready", "Fresh", "Bench", "TwinA", "TwinB"}},
        {InventoryFilter::oncooldown, {"Rush", "Gold"}},
        {InventoryFilter::instock, {"Drink", "Gold"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<unsigned>(c.flag));
        EXPECT_EQ(Names(InventoryFilterExtensions::ApplyFilterAll(all, c.flag)), c.kept);
        EXPECT_EQ(Names(InventoryFilterExtensions::ApplyFilterAny(all, c.flag)), c.kept);
    }
}

TEST_F(CardsFixture, AnyKeepsACardMeetingOneFlagAndAllOnlyCardsMeetingEvery) {
    // With no flag at all, "any" has nothing to meet and keeps no card, while "all" has nothing to
    // fail and keeps every card. Common with legendary gives an empty "all" because a card has one
    // rarity, and unlocked with instock because no card is of both kinds. Gold, with five copies
    // and a cooldown, is the one that meets both booster flags.
    const struct {
        InventoryFilter filter;
        NameList any, every;
    } cases[] = {
        {InventoryFilter::none, {}, {"Ace", "Ready", "Fresh", "Bench", "TwinA", "TwinB", "Drink", "Rush", "Gold"}},
        {InventoryFilter::common | InventoryFilter::legendary, {"Ace", "Bench", "TwinA", "Drink", "Gold"}, {}},
        {InventoryFilter::unlocked | InventoryFilter::unassigned,
         {"Ace", "Ready", "Fresh", "Bench", "TwinA", "TwinB"},
         {"Ready", "Bench"}},
        {InventoryFilter::oncooldown | InventoryFilter::instock, {"Drink", "Rush", "Gold"}, {"Gold"}},
        {InventoryFilter::rare | InventoryFilter::starupready, {"Ready", "TwinB"}, {"Ready"}},
        {InventoryFilter::unlocked | InventoryFilter::instock, {"Ace", "Ready", "Bench", "Drink", "Gold"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<unsigned>(c.filter));
        EXPECT_EQ(Names(InventoryFilterExtensions::ApplyFilterAny(all, c.filter)), c.any);
        EXPECT_EQ(Names(InventoryFilterExtensions::ApplyFilterAll(all, c.filter)), c.every);
    }
}

TEST_F(CardsFixture, SortPointsWeighUnseenReadyUnlockedAndOwnedCounts) {
    // The owned count is added only where the card gets no points for being unlocked: Ace owns one
    // card but scores 300, not 301, while the locked TwinA scores its 7. For boosters the count is
    // always part of the sum, as with Gold's 500 + 5.
    const struct {
        std::string name;
        int points;
    } cases[] = {
        {"Ace", 300},         // unlocked
        {"Ready", 400 + 300}, // ready and unlocked
        {"Fresh", 500 + 0},   // unseen, locked, none owned
        {"TwinA", 7},         // locked: its owned count
        {"Drink", 3},
        {"Gold", 500 + 5},
    };
    for (const auto& c : cases) {
        const auto it = std::find_if(all.begin(), all.end(), [&](auto* card) { return card->card_Name == c.name; });
        // Stops the test on a name that is not in the set, before the iterator is read.
        ASSERT_NE(it, all.end());
        EXPECT_EQ(InventorySortExtensions::GetSortPoint(**it), c.points) << c.name;
    }
}

TEST_F(CardsFixture, TheDefaultOrderPutsMostPointsFirst) {
    // A copy, because the sort works in place and the fixture's own list should keep its order.
    std::vector<Card_Base_SO*> list = players;
    EXPECT_EQ(&InventorySortExtensions::SortInventoryDefault(list), &list) << "sorts in place";
    const NameList names = Names(list);
    // Ready has 400 + 300 = 700 points against 500 for Fresh.
    EXPECT_EQ(names[0], "Ready") << "a seen ready player outranks an unseen locked one";
    EXPECT_EQ(names[1], "Fresh");
    EXPECT_EQ(Sorted({names[2], names[3]}), Sorted({"Ace", "Bench"})) << "equal points, no defined order";
    // Both twins are locked and seen, so only their counts of 7 and 2 decide.
    EXPECT_EQ(Names(std::vector<Card_Base_SO*>(list.begin() + 4, list.end())), (NameList{"TwinA", "TwinB"}));
}

TEST_F(CardsFixture, EachSortKeepsItsKindInItsOrder) {
    // Three of the six cards remain each time, since a player sort drops the boosters and a stock
    // sort drops the players. The keys are stars 3, 2, 1 and incomes 40, 30, 10 for Bench, Ready
    // and Ace, unlock orders 1, 2, 3 for Ace, Bench and Ready, and counts 5, 3, 0 for Gold, Drink
    // and Rush.
    const struct {
        InventorySort sort;
        NameList order;
    } cases[] = {
        {InventorySort::StarsHigh, {"Bench", "Ready", "Ace"}},
        {InventorySort::StarsLow, {"Ace", "Ready", "Bench"}},
        {InventorySort::UnlockOrderFirst, {"Ace", "Bench", "Ready"}},
        {InventorySort::UnlockOrderLast, {"Ready", "Bench", "Ace"}},
        {InventorySort::ProfitabilityMost, {"Bench", "Ready", "Ace"}},
        {InventorySort::ProfitabilityLeast, {"Ace", "Ready", "Bench"}},
        {InventorySort::StockCountMore, {"Gold", "Drink", "Rush"}},
        {InventorySort::StockCountLess, {"Rush", "Drink", "Gold"}},
    };
    // Unlocked players (distinct stars, unlock orders and incomes) and the boosters.
    std::vector<Card_Base_SO*> list = {players[0], players[1], players[3]};
    list.insert(list.end(), boosters.begin(), boosters.end());
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.sort));
        EXPECT_EQ(Names(InventorySortExtensions::SortInventory(list, c.sort)), c.order);
    }
    // Without a sort there is no kind to keep, so all six cards come back, players and boosters
    // together.
    EXPECT_EQ(Names(InventorySortExtensions::SortInventory(list, InventorySort::None)), Names(list))
        << "None keeps every card as it was";
}

TEST_F(CardsFixture, ProfitabilityKeepsTheIncomingOrderAmongEqualIncomes) {
    // Both orders are tried, because a sort that settled ties by name would pass with one of them
    // and fail with the other.
    for (const auto& order : {NameList{"TwinA", "TwinB"}, NameList{"TwinB", "TwinA"}}) {
        std::vector<Card_Base_SO*> list;
        for (const auto& name : order) {
            list.push_back(*std::find_if(players.begin(), players.end(), [&](auto* c) { return c->card_Name == name; }));
        }
        // Ace earns 10 against the twins' 20, so the sort has real work to do around the tie.
        list.push_back(players[0]); // earns less
        // The least order cannot simply be the most order reversed, as that would swap the twins.
        for (const auto sort : {InventorySort::ProfitabilityMost, InventorySort::ProfitabilityLeast}) {
            NameList sorted = Names(InventorySortExtensions::SortInventory(list, sort));
            // Ace comes last in one order and first in the other, so it is taken out and only the
            // twins are compared.
            std::erase(sorted, "Ace");
            EXPECT_EQ(sorted, order);
        }
    }
}

} // namespace
