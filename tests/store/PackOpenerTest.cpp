// The opener grants every copy of the loot and announces each card once, in first-seen order.
#include "tests/store/loot/LootFixture.h"

#include "core/data/CurrencyManager_SO.h"
#include "core/events/EventManager.h"
#include "engine/core/Scene.h"
#include "store/PackOpener.h"
#include "store/packs/Pack_LevelUp_Guaranteed_SO.h"
#include "tests/support/ScopedPlatformServices.h"

#include "engine/store/MemoryPreferenceStore.h"

#include <vector>

namespace {

// The pack is opened by raising the event, not by calling the opener, so the test covers the
// subscription made in Init as well as the grant. Three listeners record what comes back, and
// balances and card counters show the rest.
TEST_F(LootFixture, TheOpenerGrantsEveryCopyAndAnnouncesEachCardOnce) {
    engine::MemoryPreferenceStore store; // gold is saved as it is granted
    ScopedPlatformServices services{PlatformServices{&store}};
    engine::Scene scene;
    PackOpener& opener = scene.CreateGameObject("opener").AddComponent<PackOpener>();
    opener.Init();
    Pack_LevelUp_Guaranteed_SO fixed;
    // Cash stands in two separate entries and common1 in one entry of three, so both ways of
    // repeating a card are covered: 1 + 1 + 1 + 3 + 1 = 7 copies of four different cards.
    fixed.cards = {{&cash, 1}, {&gold, 1}, {&cash, 1}, {&common1, 3}, {&booster, 1}};

    std::vector<Card_Player_SO*> players;
    std::vector<Card_Booster_SO*> boosters;
    std::vector<Card_Base_SO*> announced;
    engine::Subscriptions listeners;
    listeners.Add(EventManager::OnIncreasePlayerCardAmountByLoot, &players, [&players](Card_Player_SO* card) { players.push_back(card); });
    listeners.Add(EventManager::OnIncreaseBoosterCardAmountByLoot, &boosters, [&boosters](Card_Booster_SO* card) { boosters.push_back(card); });
    listeners.Add(EventManager::OnPackOpeningLootDecided, &announced, [&announced](std::vector<Card_Base_SO*> loot) { announced = loot; });

    auto& currency = CurrencyManager_SO::Instance();
    // The currency manager is a shared instance, so the balances are compared as differences and
    // not as totals.
    const double cashBefore = currency.TotalCashAmount();
    const double goldBefore = currency.TotalGoldAmount();
    const double cashPerCard = cash.CashAmount();
    EventManager::OpenPack(&fixed);

    EXPECT_DOUBLE_EQ(currency.TotalCashAmount() - cashBefore, 2 * cashPerCard);
    EXPECT_DOUBLE_EQ(currency.TotalGoldAmount() - goldBefore, 10);
    EXPECT_EQ(players, (std::vector<Card_Player_SO*>(3, &common1)));
    EXPECT_EQ(boosters, (std::vector<Card_Booster_SO*>{&booster}));
    EXPECT_EQ(common1.newCardCountAtLastOpen, 3);
    EXPECT_EQ(cash.newCardCountAtLastOpen, 2);
    // Seven copies give four announced cards: the second cash entry adds no place of its own, and
    // cash stays first.
    EXPECT_EQ(announced, (std::vector<Card_Base_SO*>{&cash, &gold, &common1, &booster}));

    // The listener replaces this list only when a notice arrives, so it must be emptied for a
    // missing notice to show.
    announced.clear();
    opener.gameObject().SetActive(false); // a disabled opener no longer answers
    EventManager::OpenPack(&fixed);
    EXPECT_TRUE(announced.empty());
}

} // namespace
