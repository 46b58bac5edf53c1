// In the running game, a raised open-pack request grants the loot at once, and a guaranteed
// pack's counter comes back after a restart through its saved record.
#include "tests/host/HeadlessGame.h"

#include "core/data/AllBoosterCards_SO.h"
#include "core/data/AllPlayerCards_SO.h"
#include "core/data/Card_Booster_SO.h"
#include "core/data/DataAsset.h"
#include "core/events/EventManager.h"
#include "core/save/SaveManager.h"
#include "economy/cardsources/CardSources.h"
#include "store/packs/AllPacks_SO.h"
#include "store/packs/Pack_LiveOps_SO.h"
#include "store/packs/Pack_Random_GuaranteedInX_SO.h"
#include "core/bootstrap/ReferenceManager.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/data/RemoteConfigValuesHolder_SO.h"
#include "economy/players/PlayersManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Counts copies, not distinct cards: a card held three times adds 3. Only player and booster cards
// are included, so the tests compare differences between two calls around an opening.
int OwnedCards() {
    int owned = 0;
    for (const Card_Player_SO* card : AllPlayerCards_SO::Instance().PlayerCards()) owned += card->cardCount.Value();
    for (const Card_Booster_SO* card : AllBoosterCards_SO::Instance().BoosterCards()) owned += card->cardCount.Value();
    return owned;
}

TEST(PackOpeningRun, AnOpenedPackIsGrantedAndItsGuaranteeCounterSurvivesARestart) {
    engine::MemoryPreferenceStore store;
    {
        HeadlessGame first(store);
        first.StartUp();
        Pack_Random_GuaranteedInX_SO* pack = AllPacks_SO::Instance().GuaranteedPack();
        ASSERT_NE(pack, nullptr);
        EXPECT_EQ(pack->currentGuaranteeCounter, 0);
        EXPECT_EQ(MilestonePackCardSources::Current().Sources().size(), AllPacks_SO::Instance().Packs(PackCategory::MILESTONE).size())
            << "the milestone packs are card sources";
        std::vector<Card_Base_SO*> announced;
        engine::Subscriptions listener;
        // Subscribed before the pack is opened, because no frame runs between the request and the
        // check. The listener is declared after the vector its callback fills, so it is destroyed
        // first.
        listener.Add(EventManager::OnPackOpeningLootDecided, &announced, [&announced](std::vector<Card_Base_SO*> loot) { announced = loot; });

        // Taken after start-up, so cards already owned by then do not enter the difference.
        const int before = OwnedCards();
        EventManager::OpenPack(pack);
        EXPECT_FALSE(announced.empty()) << "the loot is announced before the request returns";
        int copies = 0;
        // One entry in the loot can stand for several copies: two cards with counts 3 and 2 make
        // 5. The sum is compared before the second opening, which replaces the announced loot and
        // adds to the owned cards.
        for (const Card_Base_SO* card : announced) copies += card->newCardCountAtLastOpen;
        EXPECT_GE(copies, pack->MinNumberOfCards());
        EXPECT_EQ(OwnedCards() - before, copies) << "every copy is owned (players and boosters only in this pack)";
        // The counter started at 0, so reaching 2 shows that each of the two openings moved it by
        // one.
        EventManager::OpenPack(pack);
        EXPECT_EQ(pack->currentGuaranteeCounter, 2);
        first.host->Quit();
    }
    // Drops whatever was written but not flushed, so the second game sees only what the first one
    // really committed.
    store.DiscardUnflushed();
    // The counter also lives in the loaded pack object; kept in memory, it would still read 2 and
    // the check below would pass without anything being restored.
    DataAsset<AllPacks_SO>::Unload(); // a new process reads its packs afresh

    HeadlessGame second(store);
    second.StartUp();
    EXPECT_EQ(AllPacks_SO::Instance().GuaranteedPack()->currentGuaranteeCounter, 2);
    // Checks the saved record under the pack's id as well as the live pack, so both sides of the
    // restore must agree.
    EXPECT_EQ(SaveManager::GuaranteedInXPackData().guaranteedInXPacketVariablesDatas.at(AllPacks_SO::Instance().GuaranteedPack()->Id).currentCounter, 2);
    second.host->Quit();
}

TEST(PackOpeningRun, ALiveOpsPackHoldsAtLeastTheUnlockCopiesAndLeavesOutUnknownIds) {
    engine::MemoryPreferenceStore store;
    HeadlessGame game(store);
    game.StartUp();
    ReferenceManager& refs = *game.host->scene().FindObjectOfType<ReferenceManager>();
    // The first entry holds the copies needed for the first step, indexed by rarity.
    const auto& unlock = GameContstansHolder_SO::Instance().CardsNeededForNextStar()[0];

    Pack_LiveOps_SO pack;
    pack.SetValuesFromRemote(LiveOpsPack_RemoteConfigValues{21, 0, 2, 3, true}, refs.PlayersManager(), refs);
    ASSERT_EQ(pack.GetLiveOpsCards().size(), 1u);
    EXPECT_EQ(pack.GetLiveOpsCards()[0].amount, unlock[static_cast<int>(Rarity::RARE)]) << "asked for fewer than the unlock count";
    EXPECT_EQ(pack.PackRarity(), Rarity::RARE);

    Pack_LiveOps_SO unknown;
    // Neither id matches a card, so the card list stays empty while the pack can still pay out
    // cash.
    unknown.SetValuesFromRemote(LiveOpsPack_RemoteConfigValues{999, 5, 99, 3, true}, refs.PlayersManager(), refs);
    EXPECT_TRUE(unknown.GetLiveOpsCards().empty());
    const std::vector<Card_Base_SO*> loot = unknown.GetLoot();
    ASSERT_EQ(loot.size(), 1u) << "only the known cash card";
    EXPECT_EQ(loot[0]->type(), CardType::CashCard);
    // No expectation follows: the step passes if the request runs to its end with a pack whose
    // card list is empty.
    EventManager::OpenPack(&unknown); // grants without an empty card
    game.host->Quit();
}

} // namespace
