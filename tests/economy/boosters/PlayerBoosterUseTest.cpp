// A player booster card is used on the player the user controls on the shown court.
#include "tests/host/HeadlessGame.h"

#include "core/data/AllBoosterCards_SO.h"
#include "core/data/Card_Booster_SO.h"
#include "core/events/EventManager.h"
#include "core/bootstrap/ReferenceManager.h"
#include "economy/players/PlayersManager.h"

#include <gtest/gtest.h>

namespace {

Card_Booster_SO& APlayerBoosterCard() {
    for (Card_Booster_SO* card : AllBoosterCards_SO::Instance().BoosterCards())
        if (Card_Booster_SO::CategoryOf(card->boosterType) == BoosterCategory::Player) return *card;
    throw std::logic_error("the shipped boosters have no player booster");
}

TEST(PlayerBoosterUse, ACardGoesToTheActivePlayerAndWithoutOneNothingStarts) {
    engine::MemoryPreferenceStore store;
    HeadlessGame game{store};
    game.StartUp();
    auto& players = game.manager().gameObject().GetComponent<ReferenceManager>()->PlayersManager();
    for (int i = 0; i < 60 && !players.ActivePlayer; ++i) game.Frame(); // the court and its figure come up
    ASSERT_NE(players.ActivePlayer, nullptr);

    std::vector<std::pair<Card_Booster_SO*, Card_Player_SO*>> uses;
    EventManager::OnUsePlayerBooster.Subscribe(&uses, [&uses](Card_Booster_SO* booster, Card_Player_SO* player) {
        uses.emplace_back(booster, player);
    });
    Card_Booster_SO& card = APlayerBoosterCard();
    card.cardCount.SetValue(1);
    card.UseBooster();
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_EQ(uses[0].first, &card);
    EXPECT_EQ(uses[0].second, players.ActivePlayer);

    uses.clear();
    players.SetActivePlayer(nullptr);
    card.cardCount.SetValue(1);
    card.UseBooster();
    EXPECT_TRUE(uses.empty()) << "no player to boost";
    EventManager::OnUsePlayerBooster.Unsubscribe(&uses);
}

} // namespace
