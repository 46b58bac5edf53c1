#include "core/data/Card_Player_SO.h"
#include "core/data/Map_SO.h"
#include "core/data/Slot_SO.h"
#include "core/events/EventManager.h"
#include "economy/players/PlayerCardExtensions.h"

#include <gtest/gtest.h>

namespace {

TEST(PlayerCardExtensionsTest, TheCourtOfTheSeatAndWhetherItIsOnScreen) {
    Map_SO shown, other;
    shown.id = 1;
    other.id = 2;
    Slot_SO seat;
    seat.map = &other;
    Card_Player_SO card;
    Map_SO* onScreen = &shown;
    EventManager::OnGetActiveMap.Subscribe(&card, [&onScreen] { return onScreen; });

    EXPECT_EQ(PlayerCardExtensions::GetMap(card), nullptr) << "in no slot";
    EXPECT_FALSE(PlayerCardExtensions::IsOnActiveMap(card));

    card.Slot(&seat);
    EXPECT_EQ(PlayerCardExtensions::GetMap(card), &other);
    EXPECT_FALSE(PlayerCardExtensions::IsOnActiveMap(card));
    onScreen = &other;
    EXPECT_TRUE(PlayerCardExtensions::IsOnActiveMap(card));
    onScreen = nullptr;
    EXPECT_FALSE(PlayerCardExtensions::IsOnActiveMap(card)) << "no court on screen";

    EventManager::OnGetActiveMap.Unsubscribe(&card);
}

} // namespace
