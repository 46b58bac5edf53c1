// The running game's badges: each sits on its button or store card, and shows its count when the
// part of the game that raises it does.
#include "tests/host/HeadlessGame.h"

#include "core/data/AllBoosterCards_SO.h"
#include "core/data/AllMaps_SO.h"
#include "core/data/AllPlayerCards_SO.h"
#include "core/data/Card_Booster_SO.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/CurrencyManager_SO.h"
#include "core/data/Map_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/shell/hud/AttentionNotification.h"
#include "ui/shell/hud/AttentionNotificationManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace {

// Each path ends in a slash, so a button's or card's name is appended directly. They are plain
// pointers, hence the std::string around them before a "+".
constexpr const char* kUpper = "UI/UpperNavigationPanel/Bar/";
constexpr const char* kLower = "UI/PlayerLowerNavigationPanel/Navigation/";
constexpr const char* kStore = "UI/StorePanel/Content/ScrollView/Content/";

// The game is built on the store, so the store is declared first and outlives it. Start-up runs in
// the constructor, and a test body begins with a started game.
struct HudBadgesInGame : ::testing::Test {
    engine::MemoryPreferenceStore store;
    HeadlessGame game{store};
    HudBadgesInGame() { game.StartUp(); }

    // Null means either that the node is not there or that it carries no badge component; callers
    // assert on it before use.
    AttentionNotification* Badge(const std::string& button) {
        engine::GameObject* node = game.host->scene().Find(button + "/AttentionBadge");
        return node ? node->GetComponent<AttentionNotification>() : nullptr;
    }
    // Game time, not clock time: whole frames run until the sum reaches the wanted seconds, so the
    // last one may overshoot by part of a frame.
    void Seconds(float seconds) {
        for (float t = 0; t < seconds; t += HeadlessGame::kFrame) game.Frame();
    }
};

// The bubble and its number are drawn exactly while it counts something.
void ExpectDrawn(const AttentionNotification& badge, int count, const std::string& name) {
    // The badge's own state and what its widgets draw are checked apart, since a right count could
    // still leave a hidden icon or an old number on screen.
    EXPECT_TRUE(badge.IsShown()) << name;
    EXPECT_EQ(badge.Count(), count) << name;
    EXPECT_TRUE(badge.iconImage->enabled()) << name;
    EXPECT_EQ(badge.countText->text(), std::to_string(count)) << name;
    EXPECT_TRUE(badge.IsPulsing()) << name;
}

// The first locked card in the collection's order, or null when none is locked.
Card_Player_SO* LockedPlayerCard() {
    for (Card_Player_SO* card : AllPlayerCards_SO::Instance().PlayerCards())
        if (card->GetLockStatus() == LockStatus::LOCKED) return card;
    return nullptr;
}

TEST_F(HudBadgesInGame, EachBarBadgeCountsWhatItsRaiserRaises) {
    struct Case {
        const char* name;
        std::string button;
        std::function<void()> raise;
        int added; // over the count the badge had before
    };
    // The raisers are stored here and run later, one by one, in the loop below. All four cases
    // share one game, so what one raises is still there for the next.
    const Case cases[] = {
        {"a booster card from a pack", std::string(kUpper) + "BoostersButton",
         [] { EventManager::IncreaseBoosterCardAmountByLoot(AllBoosterCards_SO::Instance().BoosterCards().front()); }, 1},
        {"a new court to buy", std::string(kLower) + "CourtsButton",
         [] { EventManager::NewCourtIsAvailable(AllMaps_SO::Instance().Map_SOs().at(1)); }, 1},
        {"a player card unlocked", std::string(kLower) + "CardsButton",
         [] {
             Card_Player_SO* card = LockedPlayerCard();
             // A failed assertion leaves just this lambda, not the test; the count check after it
             // then runs all the same. Unlocking may take several copies of the card, yet the
             // badge is to rise by one for the unlock, not by one for each copy.
             ASSERT_NE(card, nullptr);
             while (card->GetLockStatus() == LockStatus::LOCKED) EventManager::IncreasePlayerCardAmountByLoot(card);
         },
         1},
        {"a mission to claim", std::string(kLower) + "MissionsButton",
         [] { UIEventManager::ShowAttentionNotification(AttentionNotificationType::MissionsButton, 1, false); }, 1},
    };
    for (const Case& c : cases) {
        AttentionNotification* badge = Badge(c.button);
        ASSERT_NE(badge, nullptr) << c.name << ": no badge on " << c.button;
        // The count is read before raising because start-up or an earlier case may have left
        // something on the badge: from 2, an added 1 must show 3.
        const int before = badge->Count();
        c.raise();
        game.Frame();
        ExpectDrawn(*badge, before + c.added, c.name);
    }
}

TEST_F(HudBadgesInGame, TheStoreButtonCountsTheFreePackAndAPremiumPackTheGoldBuys) {
    AttentionNotification* badge = Badge(std::string(kUpper) + "StoreButton");
    ASSERT_NE(badge, nullptr);
    Seconds(3.5f); // the free pack's badge comes a moment after the start
    ExpectDrawn(*badge, 1, "the daily free pack in stock");
    // Enough gold for many packs still adds just one to the button, 1 + 1 = 2; the number of packs
    // it buys is counted on the store's cards.
    CurrencyManager_SO::Instance().AddGold(1e6);
    game.Frame();
    ExpectDrawn(*badge, 2, "and a premium pack the gold buys");
    // Spending the whole total, not the million added, also clears gold the player had before, so
    // no pack stays affordable and the free pack's 1 remains.
    CurrencyManager_SO::Instance().SpendGold(CurrencyManager_SO::Instance().TotalGoldAmount());
    game.Frame();
    ExpectDrawn(*badge, 1, "the gold spent");
}

TEST_F(HudBadgesInGame, TheStoreCardsCountTheirStockAndThePacksTheGoldBuys) {
    const AttentionNotificationManager& badges = *game.host->scene().Find("UI")->GetComponent<AttentionNotificationManager>();
    ASSERT_NE(badges.commonPack, nullptr);
    ASSERT_NE(badges.legendaryPack, nullptr);
    // This makes the gold below tell the two packs apart: with a common pack at 100, 300 gold buys
    // three of them, and a legendary pack costs more than 300. The exact 3 also needs the player
    // to start with less gold than one common pack costs.
    ASSERT_LT(3 * badges.commonPack->GoldPrice(), badges.legendaryPack->GoldPrice());
    CurrencyManager_SO::Instance().AddGold(3 * badges.commonPack->GoldPrice());
    UIEventManager::OpenStorePanel();
    Seconds(0.5f);
    AttentionNotification* freePack = Badge(std::string(kStore) + "DailyPacks/DailyFreePackStoreItem");
    ASSERT_NE(freePack, nullptr);
    ExpectDrawn(*freePack, 1, "the daily free pack");

    // Cards are keyed by node name, and those without a badge node are left out, so the size
    // checked below is the number of badges and not of cards.
    std::map<std::string, const AttentionNotification*> premium;
    for (const engine::GameObject* card : game.host->scene().Find(std::string(kStore) + "PremiumPacks")->children())
        if (const engine::GameObject* node = card->Find("AttentionBadge"))
            premium[card->name()] = node->GetComponent<AttentionNotification>();
    ASSERT_EQ(premium.size(), 4u) << "one badge for each rarity's gold pack";
    // Checked before the lookup, because operator[] on a missing name would insert a null pointer
    // that the next line dereferences.
    ASSERT_TRUE(premium.count("CommonPackStoreItem"));
    ExpectDrawn(*premium["CommonPackStoreItem"], 3, "three common packs bought with the gold");
    ASSERT_TRUE(premium.count("LegendaryPackStoreItem"));
    const AttentionNotification& legendary = *premium["LegendaryPackStoreItem"];
    EXPECT_FALSE(legendary.IsShown()) << "a pack the gold does not buy";
    EXPECT_FALSE(legendary.iconImage->enabled());
}

} // namespace
