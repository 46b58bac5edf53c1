// The game scene brings court play's presence with it: a player seated on a court whose scene is
// not shown earns off-screen in the real game.
#include "tests/host/HeadlessGame.h"

#include "core/bootstrap/FirstSessionManager.h"
#include "core/bootstrap/ReferenceManager.h"
#include "core/data/AllMaps_SO.h"
#include "core/data/AllPlayerCards_SO.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/CurrencyManager_SO.h"
#include "core/data/Map_SO.h"
#include "core/data/Slot_SO.h"
#include "core/events/EventManager.h"
#include "economy/players/PlayersManager.h"
#include "economy/players/Player.h"
#include "economy/players/PlayerCourtPresence.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

namespace {

TEST(CourtPlayerPresenceInGame, ASeatedPlayerEarnsOffscreenWhileTheGameSceneLives) {
    engine::MemoryPreferenceStore store;
    store.SetInt(FirstSessionManager::StartGrantDoneKey, 1); // the test seats its own player
    {
        HeadlessGame game{store};
        game.StartUp();
        Card_Player_SO& card = *AllPlayerCards_SO::Instance().PlayerCards().front();
        const Slot_SO& slot = *AllMaps_SO::Instance().Map_SOs()[1]->slots.front(); // a court not shown
        card.SetLockStatus(LockStatus::UNLOCKED);
        card.StarLevel().SetValue(1); // an owned card; its stats follow at the seating
        card.SetMaxStatLevels();
        EventManager::AssignCharacterToSlot(slot.Id(), card.Id(), false, false, true);
        auto& refs = *game.host->scene().FindWithTag("Manager")->GetComponent<ReferenceManager>();
        Player* player = refs.PlayersManager().GetPlayerById(card.Id());
        ASSERT_NE(player, nullptr);
        ASSERT_TRUE(player->IsPlacedInSlot());
        EXPECT_TRUE(player->HasInactiveIncome());

        const double before = CurrencyManager_SO::Instance().TotalCashAmount();
        for (int i = 0; i < 10 * 60; ++i) game.Frame(); // ten seconds: several shots at any speed
        EXPECT_GT(CurrencyManager_SO::Instance().TotalCashAmount(), before);
    }
    EXPECT_FALSE(PlayerCourtPresence::IsInstalled()) << "the presence goes with its game scene";
}

} // namespace
