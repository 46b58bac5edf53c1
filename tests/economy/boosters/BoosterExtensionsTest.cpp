/*
 * Checks that filtering booster cards by type gives back the matching pointers in list order. The
 * cards live in a local array, so results are compared by address, and a type no card has gives an
 * empty list.
 */
#include "core/data/Card_Booster_SO.h"
#include "economy/boosters/BoosterExtensions.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

TEST(BoosterExtensionsTest, FilteringByTypeKeepsTheOrderAndSkipsEmptyEntries) {
    std::array<Card_Booster_SO, 4> cards;
    const BoosterType types[] = {BoosterType::DJ, BoosterType::Income, BoosterType::DJ, BoosterType::Mascot};
    for (std::size_t i = 0; i < cards.size(); ++i) cards[i].boosterType = types[i];
    // The null in the middle must be skipped without ending the scan: the second DJ card comes
    // after it.
    const std::vector<Card_Booster_SO*> list = {&cards[0], &cards[1], nullptr, &cards[2], &cards[3]};

    EXPECT_EQ(BoosterExtensions::FilterListByType(list, BoosterType::DJ), (std::vector<Card_Booster_SO*>{&cards[0], &cards[2]}));
    EXPECT_EQ(BoosterExtensions::FilterListByType(list, BoosterType::Mascot), std::vector<Card_Booster_SO*>{&cards[3]});
    EXPECT_TRUE(BoosterExtensions::FilterListByType(list, BoosterType::EnergyDrink).empty());
}

} // namespace
