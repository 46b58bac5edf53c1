// A player's perks page in the real game scene, filled for a card with its shipped perk data (a
// rare card: its rarity reaches four stars, its perks unlock at stars 1, 3 and 5) and the perks the
// game runs for it once it is seated: which rows show, in which look, and the count the perks badge
// is given.
#include "tests/host/HeadlessGame.h"

#include "core/data/Card_Player_SO.h"
#include "core/events/UIEventManager.h"
#include "core/events/EventManager.h"
#include "economy/perks/Player_PassiveAbility_SO.h"
#include "economy/queries/CalculatorHelper_SO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "ui/cards/players/PerksPanelController.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Look = PerkUI::Look;

struct PerksPanelTest : ::testing::Test {
    engine::MemoryPreferenceStore store;
    HeadlessGame game{store};
    PerksPanelController* page = nullptr;
    Card_Player_SO* card = nullptr;
    std::optional<int> badgeCount; // the count last shown, none once hidden

    void SetUp() override {
        game.StartUp();
        page = game.host->scene().Find("UI/PlayerUpgradePanel/Content/PerksPage")->GetComponent<PerksPanelController>();
        card = CalculatorHelper_SO::Instance().GetPlayer(25);
        ASSERT_EQ(card->GetRarity(), Rarity::RARE);
        ASSERT_EQ(card->PassiveAbilities().size(), 3u);
        UIEventManager::OnShowAttentionNotification.Subscribe(this, [this](AttentionNotificationType type, int count, bool) {
            if (type == AttentionNotificationType::PerksToggle) badgeCount = count;
        });
        UIEventManager::OnHideAttentionNotification.Subscribe(this, [this](AttentionNotificationType type, int, bool) {
            if (type == AttentionNotificationType::PerksToggle) badgeCount.reset();
        });
    }
    void TearDown() override {
        UIEventManager::OnShowAttentionNotification.Unsubscribe(this);
        UIEventManager::OnHideAttentionNotification.Unsubscribe(this);
    }
    PerkUI& Row(int i) { return *page->perkUIList.at(static_cast<std::size_t>(i)).Get(); }
    void Fill() {
        page->gameObject().SetActive(true);
        page->Init(*card, false);
    }
};

TEST_F(PerksPanelTest, RowsByStarAndRunningStateAndTheBadgeCountsUnlockedPerksBeyondTheFirstActiveOne) {
    card->IsPerkNotificationSeen = false;
    card->StarLevel().SetValue(1);

    // Not seated: nothing runs. Star 1 unlocks the first perk; the third needs a star the rarity
    // never reaches.
    Fill();
    EXPECT_EQ(Row(0).look(), Look::Disabled);
    EXPECT_EQ(Row(0).perkText->text(), card->PassiveAbilities()[0]->LocalizedDescription());
    EXPECT_EQ(Row(1).look(), Look::Locked);
    EXPECT_EQ(Row(1).conditionText->text(), "3 stars");
    EXPECT_FALSE(Row(1).perkText->gameObject().activeSelf());
    EXPECT_FALSE(Row(2).gameObject().activeSelf());
    EXPECT_EQ(badgeCount, 1);

    // Seated, the first perk runs: the card's own, not counted.
    EventManager::AssignCharacterToSlot(1, card->Id(), false, false, true);
    Fill();
    EXPECT_EQ(Row(0).look(), Look::Active);
    EXPECT_EQ(badgeCount, 0);

    // Three stars unlock the second perk, a bonus for a while after each basket: unlocked, not
    // running now, and counted.
    card->StarLevel().SetValue(3);
    UIEventManager::PlayerStarUp(card);
    Fill();
    EXPECT_EQ(Row(1).look(), Look::Disabled);
    EXPECT_EQ(Row(1).perkText->text(), card->PassiveAbilities()[1]->LocalizedDescription());
    EXPECT_TRUE(Row(1).perkText->gameObject().activeSelf());
    EXPECT_FALSE(Row(1).conditionText->gameObject().activeSelf());
    EXPECT_EQ(badgeCount, 1);

    card->IsPerkNotificationSeen = true;
    Fill();
    EXPECT_FALSE(badgeCount) << "seen: the badge is hidden";
}

} // namespace
